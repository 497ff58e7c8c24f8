#include "battle/field/field_picture.h"

#include "engine/render/sprite_node.h"
#include "foundation/assets/sprite_loader.h"

namespace {

constexpr float materialScale = 0.6f; // they borrow their icons
constexpr float ballScale = 0.84f;    // a full field must leave the servants in sight

} // namespace

SpriteNode& MakeFieldPicture(std::string_view name) {
    const bool isMaterial = name.starts_with("material");
    auto& picture =
        Make<SpriteNode>(isMaterial ? SpriteLoader::LoadMaterial(name) : SpriteLoader::Load(name, "pop_obj"));
    picture.scale = Vec2(isMaterial ? materialScale : name.starts_with("ball") ? ballScale : 1);
    return picture;
}
