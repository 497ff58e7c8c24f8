#pragma once

#include "engine/render/painter.h"
#include "engine/scene/node.h"

/// A sprite in the world, at its natural size and with its pivot on the node's position.
class SpriteNode : public Node {
public:
    explicit SpriteNode(Sprite sprite = {}) : sprite(std::move(sprite)) {}
    /// Shows a built-in picture.
    explicit SpriteNode(std::string_view path);

    Sprite sprite;
    SpriteStyle style;

    /// In world units, before the node's scale.
    Vec2 Size() const { return sprite.Size() / canvasUnitsPerWorldUnit; }

    void Draw(Painter& painter) override;
};
