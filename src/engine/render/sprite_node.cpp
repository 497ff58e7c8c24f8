/*
 * Loads a sprite by path and draws it scaled from canvas units to world units.
 */
#include "engine/render/sprite_node.h"

#include "engine/assets/resources.h"

SpriteNode::SpriteNode(std::string_view path) : sprite(Resources::Instance().LoadSprite(path)) {}

void SpriteNode::Draw(Painter& painter) {
    painter.DrawSprite(sprite, Transform::Of({0, 0}, 0, Vec2(1 / canvasUnitsPerWorldUnit)), style);
}
