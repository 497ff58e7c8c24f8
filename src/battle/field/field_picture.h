#pragma once

#include <string_view>

class SpriteNode;

/// The picture of a ball, a pickup, a box or a shot, at the size that it has on the playfield.
SpriteNode& MakeFieldPicture(std::string_view name);
