#pragma once

#include <vector>

#include "engine/scene/singleton_component.h"
#include "quests/beginner/beginner_mission_master.h"
#include "quests/mission/goal_counter.h"

class ScrollMenuPanel;
class Widget;

/// Leads a new player through three ranks of missions. Only the lowest rank that is not wholly claimed is listed, and
/// only what its unfinished missions ask for is counted.
class BeginnerMissionManager final : public SingletonComponent<BeginnerMissionManager>, public GoalCounter {
public:
    using ORDER_TYPE = BeginnerOrderType;

    static constexpr int MAX_RANK = 3;

    BeginnerMissionManager();

    /// One above `MAX_RANK` when all are done.
    static int GetCurrentChallengeRank();
    static bool IsBeginnerMissionRemaining() { return GetCurrentChallengeRank() <= MAX_RANK; }
    /// Whether the mission that completes the rank has been claimed.
    static bool IsCleared(int rank);
    static int GetRankMissionClearCount(int rank);

    void UpdateCurrentBeginnerMissionDataList();
    void AddOrderCount(ORDER_TYPE orderType, int count) { Count(EnumName(orderType), count); }
    /// Pays that mission if it is cleared. One that pays a gacha counts as claimed only once it is drawn.
    void OnRewardGetButtonClick(int missionId);

    std::vector<Widget*> GetScrollMenuDispObjList();
    /// False when it was not showing.
    bool HideRewardGachaPanel();

private:
    void OnStart() override { UpdateCurrentBeginnerMissionDataList(); }
    std::optional<int> LiveCount(std::string_view kind, int kindArg) const override;
    int StandingCount(std::string_view kind) const override;
    void OfferRewardGacha(const BeginnerMissionMaster& mission);
    void ExecAfterMissionReward(const BeginnerMissionMaster& mission);

    Handle<ScrollMenuPanel> rewardGachaPanel;
};
