/*
 * Times `StatusManager::UpdateStatus` with 300 open effects from one artifact. The data folder and
 * the attack level are set before the manager is fetched, and the effects are added once ahead of
 * the loop, so each round recomputes the same state.
 */
#include <benchmark/benchmark.h>

#include "battle/status/status_manager.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/settings.h"
#include "support/temp_folder.h"

namespace {

/// Budget: 0.2 ms, with 300 effects of every type and condition and an attack of some 60 digits.
void StatusRecomputation(benchmark::State& state) {
    constexpr std::size_t effectCount = 300;
    constexpr int attackLv = 1350;
    const TempFolder folder;
    const Registry registry;
    Settings::Instance().dataFolder = folder.Path();
    GlobalSaveDataManager::SetPlayerLv(PLAYER_STATUS_TYPE::attack, attackLv);

    const std::vector<EffectType> types = EnumValues<EffectType>();
    const std::vector<EffectCondition> conditions = EnumValues<EffectCondition>();
    std::vector<EffectData> effects;
    for (std::size_t i = 0; i < effectCount; ++i) {
        // Types and conditions wrap round separately, each by the length of its own list, so lists
        // of different lengths also give varied pairs.
        effects.push_back({.effect_type = types[i % types.size()],
                           .effect_arg = 1.5f,
                           .effect_condition_type = conditions[i % conditions.size()],
                           .effect_condition_type_arg = 1,
                           .is_open = true});
    }
    StatusManager& manager = StatusManager::Instance();
    manager.AddEffectList(StatusEffect::FROM_TYPE::ARTIFACT, 1, effects);
    for (auto _ : state) manager.UpdateStatus();
    // Follows the loop, so the shutdown is not timed.
    World::Instance().Quit();
}
BENCHMARK(StatusRecomputation)->Unit(benchmark::kMicrosecond);

} // namespace
