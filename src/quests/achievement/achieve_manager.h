#pragma once

#include <vector>

#include "engine/scene/singleton_component.h"
#include "quests/achievement/achieve_master.h"
#include "quests/mission/goal_counter.h"

class Widget;

/// Lifetime goals, in groups of rising levels; each group lists its first unclaimed one. The number claimed is the
/// player's score on a leaderboard.
class AchieveManager final : public SingletonComponent<AchieveManager>, public GoalCounter {
public:
    using ORDER_TYPE = AchieveOrderType;

    static constexpr const char* RANKING_TYPE = "ACHIEVE";

    AchieveManager();

    void UpdateCurrentAchieveDataList();
    void AddOrderCount(ORDER_TYPE orderType, int count) { Count(EnumName(orderType), count); }
    /// Pays that achievement if it is listed and cleared.
    void OnRewardGetButtonClick(int orderId);

    static int GetAchieveClearCount();
    static void SendClearCount();
    void OnRankingButtonClick();

    std::vector<Widget*> GetScrollMenuDispObjList();

private:
    void OnStart() override { UpdateCurrentAchieveDataList(); }
    std::optional<int> LiveCount(std::string_view kind, int kindArg) const override;
};
