#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/resources/resource_table_master.h"

class Widget;

/// What a slot of a wheel shows: an amount with its icon, a bundle, or both.
struct RoulettePrize {
    int id = 0;
    std::string chance;
    Sprite icon;
    std::string amount;
    std::vector<ResourceTableMaster> bundle;

    /// Small enough for a slot.
    Widget& MakeSlotFace() const;
    /// Large, for when it is won.
    Widget& MakeResultCard() const;
};
