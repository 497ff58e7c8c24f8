/*
 * Turns each triangle into a node that draws its own piece of the same picture, then pushes the
 * pieces in random directions over several frames. `Exec` creates the shards and hands out the
 * pushes; the shard's own update makes it fall, and an attached component fades and destroys it. A
 * shard can be gone before its push comes, which is why `Exec` keeps handles.
 */
#include "app/effects/glass_effect.h"

#include <cstdint>

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace {

constexpr float gravity = 9.81f;
constexpr float strongestPush = 16; // world units a second
constexpr float fadePerSecond = 0.5f;
constexpr std::size_t shardsPerFrame = 3;

class Shard final : public Node {
public:
    Shard(Sprite whole, const GlassEffect::Triangle& triangle, float fall) : picture(std::move(whole)), fall(fall) {
        // Picture coordinates grow downwards and world ones upwards, hence the -1.
        const Vec2 size = picture.Size() * Vec2(1, -1) / canvasUnitsPerWorldUnit;
        const Vec2 middle = (triangle[0] + triangle[1] + triangle[2]) / 3.f;
        // Measures from the picture's centre: a middle of (0.5, 0.5) lands on the origin, and
        // (0.25, 0.25) a quarter of the picture to the left and above.
        position = (middle - 0.5f) * size;
        // Corners are kept relative to the middle, so the node's position is the shard's own
        // centre. The unshifted corner remains as the place in the picture to draw from.
        for (const Vec2 corner : triangle) corners.push_back({(corner - middle) * size, corner, {}});
    }

    void Draw(Painter& painter) override {
        constexpr std::array<std::uint16_t, 3> indices{0, 1, 2};
        painter.DrawTriangles(picture, corners, indices);
    }

    Vec2 velocity{0, 0};

private:
    void Update() override {
        velocity.y -= fall * Time::Delta();
        position += velocity * Time::Delta();
    }

    Sprite picture;
    float fall;
    std::vector<MeshVertex> corners;
};

} // namespace

GlassEffect::GlassEffect(Sprite picture, std::vector<Triangle> triangles, float gravityScale)
    : UsedMaterial(std::move(picture)), triangleMeshes(std::move(triangles)), GravityScale(gravityScale) {}

std::vector<GlassEffect::Triangle> GlassEffect::Cut(int columns, int rows) {
    const auto at = [=](int x, int y) { return Vec2(x, y) / Vec2(columns, rows); };
    std::vector<Triangle> triangles;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // In a 2 by 2 grid the first cell gives (0, 0), (0.5, 0), (0, 0.5) and then (0.5, 0),
            // (0.5, 0.5), (0, 0.5). The two share a diagonal, so they leave no gap.
            triangles.push_back({at(x, y), at(x + 1, y), at(x, y + 1)});
            triangles.push_back({at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
        }
    }
    return triangles;
}

Routine GlassEffect::Exec() {
    std::vector<Handle<Shard>> shards;
    for (const Triangle& triangle : triangleMeshes) {
        Shard& shard = Create<Shard>(UsedMaterial, triangle, gravity * GravityScale);
        shard.name = "ShatteredParts_" + std::to_string(shards.size());
        shard.Attach<InvisibleDestory>();
        shards.emplace_back(shard);
    }
    const auto push = [] { return Random::Instance().Range(-strongestPush, strongestPush); };
    for (std::size_t i = 0; i < shards.size(); ++i) {
        // Added rather than assigned, so that the speed a shard gained by falling while it waited
        // is kept.
        if (shards[i]) shards[i]->velocity += Vec2{push(), push()};
        // The wait comes after shards 0, 3, 6 and so on: one shard is pushed at first, then three
        // a frame.
        if (i % shardsPerFrame == 0) co_await NextFrame();
    }
}

void InvisibleDestory::Update() {
    Node& node = GetNode();
    node.alpha -= fadePerSecond * Time::Delta();
    // A screen's length from the centre, nothing of a shard can still show.
    const Rect sight = Rect::Around({0, 0}, 2.f * canvasSize / canvasUnitsPerWorldUnit);
    if (node.alpha < 0 || !sight.Contains(node.WorldPosition())) node.Destroy();
}
