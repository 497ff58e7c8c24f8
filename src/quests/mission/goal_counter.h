#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/analytics_manager.h"
#include "quests/mission/mission_manager.h"
#include "quests/mission/order_status.h"

/// What beginner missions and achievements have in common. A goal saves no progress of its own: all goals of a kind
/// read one total, which is either a live value of the game or a saved counter that only grows.
class GoalCounter {
public:
    struct Goal {
        int id = 0;
        /// The name of its order type.
        std::string_view kind;
        int kindArg = 0;
        int target = 0;
        int count = 0;
        ORDER_STATUS status = ORDER_STATUS::ACTIVE;
    };

    /// Those that are listed now, in table order.
    const std::vector<Goal>& Goals() const { return goals; }
    void UpdateMenuButtonMark() const;
    /// Adds what each goal lacks; does nothing outside the debug mode.
    void DebugMissionClear();

protected:
    GoalCounter(MissionManager::TAB_TYPE tab, AnalyticsManager::OrderKind orderKind, std::string_view countKeyPrefix)
        : tab(tab), orderKind(orderKind), countKeyPrefix(countKeyPrefix) {}
    ~GoalCounter() = default;

    /// Nothing for a kind that has a saved counter.
    virtual std::optional<int> LiveCount(std::string_view kind, int kindArg) const;
    /// For a kind with a saved counter, what already stands in the game; its goals read the larger of the two.
    virtual int StandingCount(std::string_view) const { return 0; }

    void ClearGoals() { goals.clear(); }
    /// Fills in its count and status.
    const Goal& ListGoal(Goal goal, bool isClaimed);
    /// For a live kind the count is only the cue to look again.
    void Count(std::string_view kind, int count);
    bool IsClaimable(int id) const;

    /// The kinds whose reports are heard until the goals are listed anew.
    std::vector<std::string_view> activeOrderTypeList;

private:
    int CurrentCount(const Goal& goal) const;
    std::string CountKey(std::string_view kind) const { return std::string(countKeyPrefix).append(kind); }

    MissionManager::TAB_TYPE tab;
    AnalyticsManager::OrderKind orderKind;
    std::string_view countKeyPrefix;
    std::vector<Goal> goals;
};
