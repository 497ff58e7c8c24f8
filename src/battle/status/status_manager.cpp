/*
 * Keeps the registered effects and rebuilds the whole status from them whenever they change,
 * rather than adjusting it by differences. Additions and removals edit the list and end in
 * UpdateStatus, which picks the effects whose conditions hold, hands them to ComputeStatus and
 * stamps the result with a new time. Conditions are judged at that moment only, so a change of
 * deck or battle mode counts from the next recomputation. The change of weekday is the one that
 * Update watches for itself.
 */
#include "battle/status/status_manager.h"

#include <algorithm>

#include "battle/player/player_status_master.h"
#include "battle/stage/battle_mode.h"
#include "battle/status/status_fold.h"
#include "collection/servant/servant_roster.h"
#include "engine/core/clock.h"
#include "engine/scene/time.h"

namespace {

StatusBasis CurrentBasis() {
    using enum PLAYER_STATUS_TYPE;
    const PlayerStatusMasterManager& levels = PlayerStatusMasterManager::Instance();
    // A saved level above the table's last one is read as the last.
    const int attackLv = std::min(GlobalSaveDataManager::GetPlayerLv(attack), levels.GetMaxLv(attack));
    // The critical percentage is taken at level 1 whatever the player's level; effects do the
    // rest.
    StatusBasis basis{.attack = levels.Get(attack, attackLv).value,
                      .criticalPer = levels.Get(critical, 1).value.ToInt()};
    basis.servantHaveNum = ServantRoster::GetServantHaveNum();
    return basis;
}

} // namespace

void StatusManager::AddEffect(FROM_TYPE fromType, int id, const EffectData& effectData) {
    AddEffectList(fromType, id, {&effectData, 1});
}

void StatusManager::AddEffectList(FROM_TYPE fromType, int id, std::span<const EffectData> effects) {
    // Erasing comes before `effects` is read, so the span must not point into `statusEffectList`.
    std::erase_if(statusEffectList,
                  [&](const StatusEffect& entry) { return entry.fromType == fromType && entry.id == id; });
    for (const EffectData& effect : effects) {
        if (effect.is_open) statusEffectList.push_back({fromType, id, effect});
    }
    UpdateStatus();
}

// An empty list erases the old entries and adds none.
void StatusManager::RemoveEffect(FROM_TYPE fromType, int id) {
    AddEffectList(fromType, id, {});
}

void StatusManager::RemoveAllEffectFromType(FROM_TYPE fromType) {
    std::erase_if(statusEffectList, [&](const StatusEffect& entry) { return entry.fromType == fromType; });
    UpdateStatus();
}

void StatusManager::UpdateStatus() {
    // Several recomputations may fall in one frame.
    lastUpdateTime = std::max(Time::Real(), lastUpdateTime + Seconds(1us));
    // Cleared here and set again in the loop, so the daily recomputation stops once the last
    // weekday effect is gone.
    isAutoUpdate = false;
    nextAutoUpdateDate = Clock::Instance().Now().Date().AddDays(1);

    // Holds pointers into `statusEffectList`, which must not change until ComputeStatus has
    // returned.
    std::vector<const StatusEffect*> applicable;
    applicable.reserve(statusEffectList.size());
    for (const StatusEffect& entry : statusEffectList) {
        // Noted before the condition is tested: an effect for another weekday fails today and is
        // the very one that needs the update at midnight.
        isAutoUpdate |= entry.effectData.effect_condition_type == EffectCondition::day_of_the_week;
        if (IsClearStatusEffectCondition(entry)) applicable.push_back(&entry);
    }
    computed = ComputeStatus(applicable, CurrentBasis());
}

bool StatusManager::IsClearStatusEffectCondition(const StatusEffect& entry) const {
    const int arg = entry.effectData.effect_condition_type_arg;
    switch (entry.effectData.effect_condition_type) {
    case EffectCondition::servant: return std::ranges::count(servantInDeckIdList, arg) > 0;
    case EffectCondition::day_of_the_week: return static_cast<int>(Clock::Instance().Now().DayOfWeek()) == arg;
    case EffectCondition::bounty: return BattleHost::Instance().CurrentMode().IsBounty();
    case EffectCondition::hard_quest: return BattleHost::Instance().CurrentMode().IsHardQuest();
    // Servant filters such as attribute or rarity count as met here; the fold turns them into
    // entries instead.
    default: return true;
    }
}

int StatusManager::GetEffectArgSumFromFromType(FROM_TYPE fromType, EffectType effectType) const {
    double sum = 0;
    for (const StatusEffect& entry : statusEffectList) {
        if (entry.fromType == fromType && entry.effectData.effect_type == effectType)
            sum += entry.effectData.WholeArg();
    }
    return SaturateToInt(sum);
}

void StatusManager::Update() {
    // UpdateStatus moves the date on to the next midnight, so this fires once a day and not in
    // every frame.
    if (isAutoUpdate && Clock::Instance().Now() >= nextAutoUpdateDate) UpdateStatus();
}
