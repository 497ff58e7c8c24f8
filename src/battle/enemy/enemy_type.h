#pragma once

#include "engine/core/named_enum.h"

/// Gold enemies carry coins, metal ones relics and rare ones an item.
NAMED_ENUM(EnemyType, normal, gold, metal, rare, boss);
