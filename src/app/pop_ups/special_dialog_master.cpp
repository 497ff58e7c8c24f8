/*
 * Two filters over the pop-up table: rows that fit a moment of play, and the stage bonus that
 * follows a given one.
 */
#include "app/pop_ups/special_dialog_master.h"

#include <algorithm>

#include "foundation/net/define.h"

// Stage bounds are inclusive, and an empty `os` fits any platform. `type_count` and the shown
// flags are not looked at here, so a caller still has to weigh them.
std::vector<const SpecialDialogMaster*> SpecialDialogMasterManager::Get(int stage, int prestage_count,
                                                                        std::string_view timing_type,
                                                                        int groupId) const {
    return Where([&](const SpecialDialogMaster& row) {
        return row.group_id == groupId && row.timing_type == timing_type && row.stage_min <= stage &&
               stage <= row.stage_max && row.prestage_count_min <= prestage_count &&
               (row.os.empty() || row.os == Define::OS_NAME);
    });
}

const SpecialDialogMaster* SpecialDialogMasterManager::GetNextStageBonus(const SpecialDialogMaster& current) const {
    // The strict comparison leaves out `current`: from 100, with bonuses at 50, 200 and 300, the
    // answer is 200.
    const auto later =
        Where([&](const SpecialDialogMaster& row) { return row.IsStageBonus() && row.stage_min > current.stage_min; });
    // `min` of an empty range is undefined, hence the test first.
    return later.empty() ? nullptr : std::ranges::min(later, {}, &SpecialDialogMaster::stage_min);
}
