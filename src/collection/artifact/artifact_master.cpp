/*
 * Answers questions about the artifact tables: which artifacts the book lists at this moment, and
 * how many deck frames a best stage opens. The frame queries rest on `NextToOpen`, which relies on
 * the rows ascending by stage.
 */
#include "collection/artifact/artifact_master.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "foundation/time/date_util.h"

std::vector<const ArtifactMaster*> ArtifactMasterManager::GetDictionaryOpenList() const {
    const DateTime now = Clock::Instance().Now();
    return Where([&](const ArtifactMaster& row) { return DateUtil::IsOpenDate(row.dictionary_open_date, now); });
}

const ArtifactFrameOpenMaster* ArtifactFrameOpenMasterManager::NextToOpen(int currentMaxStage) const {
    // A stage equal to the best one counts as reached, so its row is already open. Null means that
    // no row is left to open.
    return Find([&](const ArtifactFrameOpenMaster& row) { return row.stage > currentMaxStage; });
}

int ArtifactFrameOpenMasterManager::GetCurrentDeckOpenNum(int currentMaxStage) const {
    // The row found is the first closed frame, so one less is open. With frame 3 at stage 10 and
    // frame 4 at stage 20, a best stage of 10 finds frame 4 and gives 3, while 9 finds frame 3 and
    // gives 2.
    if (const ArtifactFrameOpenMaster* next = NextToOpen(currentMaxStage)) return next->frame_num - 1;
    return All().empty() ? 0 : All().back().frame_num;
}

int ArtifactFrameOpenMasterManager::GetNextDeckOpenStage(int currentMaxStage) const {
    const ArtifactFrameOpenMaster* next = NextToOpen(currentMaxStage);
    return next ? next->stage : 0;
}

int ArtifactFrameOpenMasterManager::GetMaxFrameNum() const {
    return All().empty() ? 0 : std::ranges::max(All(), {}, &ArtifactFrameOpenMaster::frame_num).frame_num;
}
