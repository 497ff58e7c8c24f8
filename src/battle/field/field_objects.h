#pragma once

#include <string_view>

#include "battle/field/pop_rules.h"

class Node;
class TapObjBase;

/// Takes an object of that tag from the pool and puts it at a point of the world, turned so.
using FieldPrefab = TapObjBase& (*)(std::string_view tag, Vec2 position, float rotation);

/// An unknown tag gives a normal ball.
FieldPrefab GetObjPrefabFromTag(std::string_view tag);

/// Drops a ball, a pickup or a box onto the playfield, without counting it.
TapObjBase& DropFieldObject(std::string_view tag, Vec2 point, POP_OBJ_DROP_TYPE dropType);

/// Gives the node the floor and the walls that hold the pile, and stocks the pool for the first sweep.
void PrepareField(Node& holder);
