/*
 * Lists the achievements the player can work on, pays for the cleared ones and keeps the number
 * claimed as a leaderboard score. The save holds a flag for each claimed level, and the goal list
 * is rebuilt from the master rows and those flags at the start, on each claim and whenever the
 * menu asks for its rows. Progress comes in through AddOrderCount, apart from one kind that is
 * read live.
 */
#include "quests/achievement/achieve_manager.h"

#include <set>

#include <fmt/format.h>

#include "collection/artifact/artifact_manager.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "online/ranking/ranking_list_menu_dialog.h"
#include "quests/mission/order_menu_container.h"

namespace {

constexpr auto achieveTab = MissionManager::TAB_TYPE::ACHIEVE;
constexpr std::string_view clearCountKey = "ACHIEVE_CLEAR_COUNT_SAVE_KEY";
/// The leaderboard's year: it never starts again.
constexpr int allTime = 0;

// Group 3 at rank 2 gives "ACHIEVE_STATE_SAVE_KEY3_2". Changing this format, or renumbering groups
// or ranks, would make claimed levels claimable again.
std::string ClaimedKey(const AchieveMaster& row) {
    return fmt::format("ACHIEVE_STATE_SAVE_KEY{}_{}", row.achieve_group_id, row.rank);
}

Widget& ClearCountRow(int clearCount) {
    return ui::Inset(ui::Row(
        ui::Icon("Sprite/ui/star", theme.iconSmall), ui::Label(Text("UI_ACHIEVE_CLEAR_COUNT_TITLE"), theme.heading),
        ui::Label(std::to_string(clearCount), theme.title).Ink(theme.gold), ui::Spacer(),
        ui::Button(Text("UI_ACHIEVE_RANKING"), theme.accent).Compact().Named("ranking").OnClick([] {
            AchieveManager::Instance().OnRankingButtonClick();
        })));
}

void ShowClearCountRanking(RankingManager::RANKING_POS_TYPE position) {
    Leaderboard{.rankingType = AchieveManager::RANKING_TYPE,
                .year = allTime,
                .title = Text("UI_ACHIEVE_CLEAR_COUNT_TITLE"),
                .scorePrefixKey = "UI_UP_NUM_PIECE"}
        .Open(position);
}

// The count is capped for display, so 130 towards a target of 100 shows as 100. The button
// captures the id by value, because a claim rebuilds the goal list that the reference points into.
Widget& AchievementRow(const GoalCounter::Goal& goal) {
    const AchieveMaster& row = AchieveMasterManager::Instance().Get(goal.id);
    return Make<OrderMenuContainer>(OrderView{
        .id = goal.id,
        .title = Text("UI_ACHIEVE_LEVEL", row.rank) + Text(row.description_key, goal.target),
        .count = std::min(goal.count, goal.target),
        .goal = goal.target,
        .status = goal.status,
        .rewardId = row.reward_resource_table_id,
        .claim = [id = goal.id] { AchieveManager::Instance().OnRewardGetButtonClick(id); },
    });
}

} // namespace

AchieveManager::AchieveManager()
    : GoalCounter(achieveTab, AnalyticsManager::OrderKind::Achieve, "ACHIEVE_COUNT_SAVE_KEY") {}

std::optional<int> AchieveManager::LiveCount(std::string_view kind, int kindArg) const {
    // This total belongs to the artifacts, so it is asked for at each reading and not added up
    // from reported events.
    if (kind == EnumName(ORDER_TYPE::ARTIFACT_BALL_DAMAGE)) return ArtifactManager::GetArtifactBallAddPerSum();
    return GoalCounter::LiveCount(kind, kindArg);
}

void AchieveManager::UpdateCurrentAchieveDataList() {
    ClearGoals();
    activeOrderTypeList.clear();
    std::set<int> listedGroups;
    for (const AchieveMaster& row : AchieveMasterManager::Instance().All()) {
        // Takes the first unclaimed row of each group: with ranks 1 and 2 claimed, rank 3 is
        // listed and rank 4 is skipped. A group whose rows are all claimed lists nothing. This
        // relies on the rows of a group standing in rank order.
        if (listedGroups.contains(row.achieve_group_id) || SaveWrapper::GetBool(ClaimedKey(row))) continue;
        listedGroups.insert(row.achieve_group_id);
        ListGoal({row.order_id, EnumName(row.order_type), row.order_type_arg, row.order_count}, false);
        activeOrderTypeList.push_back(EnumName(row.order_type));
    }
    UpdateMenuButtonMark();
}

void AchieveManager::OnRewardGetButtonClick(int orderId) {
    // After a claim the level is off the rebuilt list, so a second click on the same button pays
    // nothing.
    if (!IsClaimable(orderId)) return;
    const AchieveMaster& row = AchieveMasterManager::Instance().Get(orderId);
    ResourceTableMasterManager::Instance().ExecGetResource(row.reward_resource_table_id, true);
    // The flag must be saved before the list is rebuilt, or the same level would be listed again.
    // Likewise the count must rise before SendClearCount, which reads it back from the save.
    SaveWrapper::SetBool(ClaimedKey(row), true);
    SaveWrapper::IncrementInt(clearCountKey);
    SendClearCount();
    UpdateCurrentAchieveDataList();
    MissionManager::Instance().OnMissionCountChanged(achieveTab);
}

int AchieveManager::GetAchieveClearCount() {
    return SaveWrapper::GetInt(clearCountKey);
}

void AchieveManager::SendClearCount() {
    // Sends the running total, not an increment. The year must match the one ShowClearCountRanking
    // opens, or the score would land on another board.
    RankingManager::SendRankingScoreWithYear(RANKING_TYPE, 0, GetAchieveClearCount(), allTime, 0);
}

void AchieveManager::OnRankingButtonClick() {
    ShowClearCountRanking(RankingManager::RANKING_POS_TYPE::TOP);
}

std::vector<Widget*> AchieveManager::GetScrollMenuDispObjList() {
    // Rebuilt first, so that the rows agree with the save as it is now.
    UpdateCurrentAchieveDataList();
    std::vector<Widget*> rows{&ClearCountRow(GetAchieveClearCount())};
    for (const Goal& goal : Goals()) rows.push_back(&AchievementRow(goal));
    return rows;
}
