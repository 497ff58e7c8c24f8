#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

/// Shatters a picture, such as one from `Renderer::CaptureSprite`, into triangles that fly apart, fall and fade. It is
/// in world units, and the picture is centred on it.
class GlassEffect final : public Node {
public:
    /// Its corners run from (0, 0) at the picture's top left to (1, 1) at its bottom right.
    using Triangle = std::array<Vec2, 3>;

    GlassEffect(Sprite picture, std::vector<Triangle> triangles, float gravityScale = 1);
    /// Cuts the whole picture into two triangles for each cell of a grid.
    static std::vector<Triangle> Cut(int columns, int rows);

    Routine Exec();

private:
    /// What the shards are cut from.
    Sprite UsedMaterial;
    std::vector<Triangle> triangleMeshes;
    float GravityScale;
};

/// Fades its node away within two seconds and destroys it, sooner if it leaves the screen.
class InvisibleDestory final : public Component {
private:
    void Update() override;
};
