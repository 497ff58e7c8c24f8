#pragma once

#include <string>
#include <vector>

#include "battle/status/effect_data.h"
#include "collection/servant/servant_master.h"

/// A servant at one level, as the stage and the screens use it. It is built on demand and never saved.
struct UserServantData {
    float GetAttackPerSecond() const { return attack / masterData->attack_interval; }
    /// Whether it has an effect of one of these filter categories; one that is not open yet counts if `notOpened`.
    bool HaveEffectCategory(const std::vector<std::string>& categoryNames, bool notOpened) const;

    /// Never null in a record that was built.
    const ServantMaster* masterData = nullptr;
    /// 0 when the servant is not owned.
    int lv = 0;
    /// A factor of the player's attack, with the duplicate bonus.
    float attack = 0;
    int limitBreakCount = 0;
    int duplicationCount = 0;
    int maxLv = 0;
    /// Its own effects, open or not, and then those of its custom skills.
    std::vector<EffectData> effectDataList;
};
