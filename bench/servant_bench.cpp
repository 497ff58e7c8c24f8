/*
 * Times the servant list panel for a player with 500 servants: opening it, sorting and filtering
 * it, and scrolling it. Each benchmark first builds a `LargeRoster`, which fills the master tables
 * and the saved levels, and only then shows the panel. Frames do not run by themselves here: the
 * benchmarks call `Application::Step` for each one.
 */
#include <benchmark/benchmark.h>

#include "app/panels/menu_panel.h"
#include "battle/status/effect_master.h"
#include "collection/servant/servant_manager.h"
#include "engine/application/application.h"
#include "engine/ui/list_view.h"
#include "foundation/settings.h"
#include "support/tables.h"
#include "support/temp_folder.h"

namespace {

constexpr int servantCount = 500;
constexpr Seconds frameLength = 1.0s / 60;

/// A player who owns 500 servants, each with four effects of its own.
class LargeRoster final {
public:
    // The members are built before this body runs, so the folder exists when its path becomes the
    // data folder.
    LargeRoster() {
        Settings::Instance().dataFolder = folder.Path();
        std::string servants =
            "servant_id,sort_id,rarity,attribute,battle_type,attack_coef,attack_interval,max_lv_base,"
            "base_id,effect_id,bg_sprite_id,frame_sprite_id\n";
        std::string effects = "effect_id,desc_key,up_num_key,effect_type,effect_arg_base,effect_arg_lv_coef,open_lv\n";
        for (int id = 1; id <= servantCount; ++id) {
            // Servant 7 becomes "7,7,3,8,4,3,2,100,1,7,3,3": rarity 3, attribute 8, battle type 4,
            // and effect id 7.
            servants +=
                fmt::format("{0},{0},{1},{2},{3},{1},2,100,1,{0},{1},{1}\n", id, id % 5 + 1, id % 8 + 1, id % 4 + 1);
            // The four rows share the servant's id as effect id and differ only in the level that
            // opens them.
            for (const int openLv : {1, 10, 30, 60}) {
                effects += fmt::format(
                    "{},EFFECT_DESC_BOSS_COIN_DROP_ADD,EFFECT_UP_PERCENT,BOSS_COIN_DROP_ADD,9,2,{}\n", id, openLv);
            }
            // Levels run from 1 to 90 (servant 89 has 90, servant 90 has 1), so they fall on both
            // sides of the opening levels.
            ServantManager::SetServantLv(id, id % 90 + 1);
        }
        UseTable<ServantMaster>(servants);
        UseTable<EffectMaster>(effects);
    }

    TempFolder folder;
    Application application;
};

/// Budget: 50 ms.
void ServantPanelOpening(benchmark::State& state) {
    LargeRoster roster;
    for (auto _ : state) {
        ServantManager::Instance().ShowMenuPanel();
        roster.application.Step(frameLength);
        ServantManager::Instance().Hide();
    }
}
BENCHMARK(ServantPanelOpening)->Unit(benchmark::kMillisecond);

/// Budget: 50 ms. Each round takes the next sort key, and every other round leaves out one attribute.
void ServantPanelSortingAndFiltering(benchmark::State& state) {
    using CallType = SortFilterOptions::CallType;
    LargeRoster roster;
    ServantManager::Instance().ShowMenuPanel();
    // The panel's first frame passes before the loop, which keeps the opening out of the timing.
    roster.application.Step(frameLength);
    int round = 0;
    for (auto _ : state) {
        SortFilterOptions option;
        option.sortIndex = round % SortFilterOptions::sortKeyCount;
        // `round` has already gone up when the attribute is picked: round 1 leaves out 3, and
        // round 7 leaves out 1.
        if (round++ % 2 == 1) option.attributeIgnore = {round % 8 + 1};
        SortFilterOptions::Save(option, CallType::OutDeck);
        ServantManager::Instance().UpdateMenuPanel();
        roster.application.Step(frameLength);
    }
}
BENCHMARK(ServantPanelSortingAndFiltering)->Unit(benchmark::kMillisecond);

/// Budget: 2 ms a frame, while the whole list passes in five seconds.
void ServantPanelScrolling(benchmark::State& state) {
    constexpr int framesPerPass = 300;
    LargeRoster roster;
    ServantManager::Instance().ShowMenuPanel();
    ListView& list = *ServantManager::Instance().GetMenuPanel().GetInChildren<ListView>();
    int frame = 0;
    for (auto _ : state) {
        // Goes from 1 down to 1/300, then jumps back to 1; frame 150 is at 0.5.
        list.SetScroll(1 - static_cast<float>(frame++ % framesPerPass) / framesPerPass);
        roster.application.Step(frameLength);
    }
}
BENCHMARK(ServantPanelScrolling)->Unit(benchmark::kMillisecond);

} // namespace
