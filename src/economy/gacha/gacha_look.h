#pragma once

#include <algorithm>
#include <array>

#include "engine/ui/theme.h"

/// The crystal has a look for each rarity, and the result screen keeps to the same colours.
namespace gacha_look {

inline constexpr int count = 5;

/// The light of a look, from 0.
inline Color Light(int look) {
    const std::array<Color, count> lights{theme.inkMuted, theme.good, theme.sky, theme.gold, theme.pink};
    return lights[static_cast<std::size_t>(std::clamp(look, 0, count - 1))];
}

} // namespace gacha_look
