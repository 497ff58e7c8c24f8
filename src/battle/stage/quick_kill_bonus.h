#pragma once

#include <array>
#include <string_view>

/// What a boss pays on top when it falls within so many seconds.
struct QuickKillBonus {
    int withinSec;
    int coins;
    std::string_view titleKey;
    std::string_view sound;
};

/// The best first.
inline constexpr std::array quickKillBonuses{
    QuickKillBonus{5, 3, "UI_BOSS_BONUS_TITLE_1", "se_great"},
    QuickKillBonus{15, 1, "UI_BOSS_BONUS_TITLE_2", "se_good"},
};

/// Null for a kill that was too slow.
inline const QuickKillBonus* FindQuickKillBonus(float elapsedSec) {
    for (const QuickKillBonus& bonus : quickKillBonuses) {
        if (elapsedSec <= static_cast<float>(bonus.withinSec)) return &bonus;
    }
    return nullptr;
}
