/*
 * Picks the table rows due at a dungeon, stage and prestige count, and keeps in the save how often
 * each has fired.
 */
#include "battle/stage/contents_force_master.h"

#include "foundation/save/save_wrapper.h"

namespace {

std::string ExecCountKey(int id) {
    return fmt::format("CONTENTS_FORCE_MASTER_EXEC_COUNT_SAVE_KEY{}", id);
}

} // namespace

std::vector<const ContentsForceMaster*> ContentsForceMasterManager::GetList(int dungeonId, int stage, int prestageCount,
                                                                            std::string_view category) const {
    return Where([&](const ContentsForceMaster& row) {
        // A row with an `exec_num` of 2 comes back while its saved count is 0 or 1.
        return row.dungeon_id == dungeonId && row.stage == stage && row.prestage <= prestageCount &&
               row.category == category && (row.exec_num == 0 || GetExecCount(row.id) < row.exec_num);
    });
}

int ContentsForceMasterManager::GetExecCount(int id) {
    return SaveWrapper::GetInt(ExecCountKey(id));
}

void ContentsForceMasterManager::IncrementExecCount(int id) {
    SaveWrapper::IncrementInt(ExecCountKey(id));
}
