/*
 * Turns reports of progress into the count and status of the listed goals. Subclasses list them
 * through ListGoal and name the kinds to be heard in activeOrderTypeList. Count then raises the
 * saved total of a reported kind and measures its goals against their targets. Both paths read
 * progress through CurrentCount, so a goal listed late starts from the total so far.
 */
#include "quests/mission/goal_counter.h"

#include <algorithm>

#include "collection/artifact/artifact_roster.h"
#include "collection/servant/servant_roster.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

namespace {

using enum ORDER_STATUS;

constexpr std::string_view servantLevels = "SERVANT_LV_UP_COUNT";
constexpr std::string_view artifactLevels = "ARTIFACT_LV_UP_COUNT";

} // namespace

std::optional<int> GoalCounter::LiveCount(std::string_view kind, int) const {
    if (kind == "MAX_STAGE") return GlobalSaveDataManager::GetDefaultDungeonMaxStage();
    if (kind == servantLevels) return ServantRoster::GetServantLvUpCount();
    if (kind == artifactLevels) return ArtifactRoster::GetArtifactLvUpCount();
    return std::nullopt;
}

int GoalCounter::CurrentCount(const Goal& goal) const {
    const std::optional<int> live = LiveCount(goal.kind, goal.kindArg);
    // With 3 saved and 5 standing, the goal reads 5, and one more report saves 4 but still reads
    // 5.
    return live ? *live : std::max(SaveWrapper::GetInt(CountKey(goal.kind)), StandingCount(goal.kind));
}

const GoalCounter::Goal& GoalCounter::ListGoal(Goal goal, bool isClaimed) {
    goal.count = CurrentCount(goal);
    // The target comes before the claim: at 9 of 10 a goal is ACTIVE even if isClaimed is set.
    goal.status = goal.count < goal.target ? ACTIVE : isClaimed ? GOT_REWARD : CLEARED;
    // The reference holds only until the next goal is listed or the list is cleared.
    return goals.emplace_back(goal);
}

void GoalCounter::Count(std::string_view kind, int count) {
    if (std::ranges::count(activeOrderTypeList, kind) == 0) return;
    // Only whether the kind is live matters here, so an override must decide that without regard
    // to kindArg.
    if (!LiveCount(kind, 0)) SaveWrapper::AttachInt(CountKey(kind), count);

    for (Goal& goal : goals) {
        if (goal.kind != kind || goal.status != ACTIVE) continue;
        goal.count = CurrentCount(goal);
        if (goal.count < goal.target) continue;
        // Set before the mark is updated, which looks for CLEARED goals. It also keeps later
        // reports from sending the event again.
        goal.status = CLEARED;
        AnalyticsManager::SendOrderClearEvent(orderKind, goal.id);
        UpdateMenuButtonMark();
    }
    // Must stay behind the loop, as a panel that refills may list the goals anew and invalidate
    // the iteration.
    MissionManager::Instance().OnMissionCountChanged(tab);
}

bool GoalCounter::IsClaimable(int id) const {
    return std::ranges::any_of(goals, [id](const Goal& goal) { return goal.id == id && goal.status == CLEARED; });
}

void GoalCounter::UpdateMenuButtonMark() const {
    MissionManager::Instance().SetButtonMarkDispFlag(tab, std::ranges::count(goals, CLEARED, &Goal::status) > 0);
}

void GoalCounter::DebugMissionClear() {
    if (!Define::DEBUG_MODE()) return;
    // A copy, as an open panel lists the goals anew at every count.
    for (const Goal& goal : std::vector(goals)) {
        if (goal.status != ACTIVE) continue;
        const int missing = goal.target - goal.count;
        // The live totals are raised first, because Count merely reads them again.
        if (goal.kind == servantLevels) ServantRoster::DebugAddLvUpCount(missing);
        if (goal.kind == artifactLevels) ArtifactRoster::DebugAddLvUpCount(missing);
        Count(goal.kind, missing);
    }
}
