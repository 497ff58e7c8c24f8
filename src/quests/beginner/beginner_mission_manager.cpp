/*
 * Lists the missions of one rank at a time, lets GoalCounter count towards them and pays for those
 * that are done. The current rank is stored nowhere: it is worked out from a saved flag per
 * claimed mission. A claim goes through OnRewardGetButtonClick, which either grants a bundle at
 * once or opens a gacha panel, and both ways end in ExecAfterMissionReward. That sets the flag and
 * rebuilds the goals, so claiming the last open mission of a rank brings up the next.
 */
#include "quests/beginner/beginner_mission_manager.h"

#include <fmt/format.h>

#include "app/dialogs/menu_dialog.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/widgets/marks.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/deck/deck_data_manager.h"
#include "economy/gacha/gacha_manager.h"
#include "foundation/master/text.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "quests/mission/order_menu_container.h"

namespace {

using Mission = BeginnerMissionMaster;

constexpr auto beginnerTab = MissionManager::TAB_TYPE::BEGINNER;

std::string ClaimedKey(const Mission& mission) {
    // Mission 12 of rank 2 gets a key that ends in 12_2. If this format or a mission's id or rank
    // changes, claims already saved are no longer found.
    return fmt::format("BEGINNER_MISSION_STATE_SAVE_KEY{}_{}", mission.mission_id, mission.rank);
}

bool IsClaimed(const Mission* mission) {
    return SaveWrapper::GetBool(ClaimedKey(*mission));
}

std::vector<const Mission*> MissionsOf(int rank) {
    return BeginnerMissionMasterManager::Instance().GetList(rank);
}

void ShowRankUpDialog(const Mission& mission) {
    if (!mission.CompletesRank()) return;
    MenuDialog::CreateInstance(MenuDialog::SIZE::CHARA)
        .SetData(Text(fmt::format("UI_DIALOG_BEGINNER_MISSION_CLEAR_{:02}", mission.rank)))
        .ShowInTurn();
    MissionManager::Instance().SetScrollViewPosTop();
}

Widget& RankRow(int rank) {
    return ui::Inset(
        ui::Row(ui::Label(Text(fmt::format("UI_MISSION_BEGINNER_RANK_{}", rank)), theme.heading).Ink(theme.gold).Grow(),
                ui::Stars(rank, theme.iconSmall)));
}

std::string GachaRewardText(int gachaId) {
    return Text("ACHIEVE_REWARD_DESC", Text(GachaMasterManager::Instance().Get(gachaId).title_key));
}

Widget& MissionRow(const GoalCounter::Goal& goal) {
    const Mission& mission = BeginnerMissionMasterManager::Instance().Get(goal.id);
    const bool paysGacha = mission.reward_gacha_id != 0;
    // The count shown stops at the target, so 7 towards 5 reads as 5. A row that pays a gacha
    // passes 0 as its bundle and names the gacha in the note. The claim keeps the id by value,
    // because the goals are rebuilt while rows may still be on screen.
    return Make<OrderMenuContainer>(OrderView{
        .id = goal.id,
        .title = Text(mission.description_key, goal.target),
        .count = std::min(goal.count, goal.target),
        .goal = goal.target,
        .status = goal.status,
        .rewardId = paysGacha ? 0 : mission.reward_resource_table_id,
        .note = paysGacha ? GachaRewardText(mission.reward_gacha_id) : "",
        .claim = [id = goal.id] { BeginnerMissionManager::Instance().OnRewardGetButtonClick(id); },
    });
}

} // namespace

BeginnerMissionManager::BeginnerMissionManager()
    : GoalCounter(beginnerTab, AnalyticsManager::OrderKind::Beginner, "BEGINNER_MISSION_COUNT_SAVE_KEY") {}

int BeginnerMissionManager::GetCurrentChallengeRank() {
    // A rank without missions passes all_of and is skipped. With rank 1 wholly claimed and one
    // mission of rank 2 open, the loop stops at 2.
    int rank = 1;
    while (rank <= MAX_RANK && std::ranges::all_of(MissionsOf(rank), IsClaimed)) ++rank;
    return rank;
}

bool BeginnerMissionManager::IsCleared(int rank) {
    const std::vector<const Mission*> missions = MissionsOf(rank);
    // A rank without such a mission is never cleared, however many of its missions are claimed.
    const auto completion = std::ranges::find_if(missions, &Mission::CompletesRank);
    return completion != missions.end() && IsClaimed(*completion);
}

int BeginnerMissionManager::GetRankMissionClearCount(int rank) {
    return static_cast<int>(std::ranges::count_if(MissionsOf(rank), IsClaimed));
}

std::optional<int> BeginnerMissionManager::LiveCount(std::string_view kind, int kindArg) const {
    // Worked out from the claimed flags at each call, with the argument as the rank, so it cannot
    // drift from what was claimed.
    if (kind == EnumName(ORDER_TYPE::BEGINNER_MISSION_CLEAR)) return GetRankMissionClearCount(kindArg);
    return GoalCounter::LiveCount(kind, kindArg);
}

int BeginnerMissionManager::StandingCount(std::string_view kind) const {
    // The artifact tutorial comes before the rank that asks for one, and an artifact equipped then was never counted.
    if (kind != EnumName(ORDER_TYPE::ARTIFACT_SET)) return 0;
    // Only ids above 0 count as an equipped artifact: 5, 0 and 8 give 2.
    return static_cast<int>(std::ranges::count_if(
        DeckDataManager::GetAllFrameSetId(ArtifactManager::GetArtifactDeckName()), [](int id) { return id > 0; }));
}

void BeginnerMissionManager::UpdateCurrentBeginnerMissionDataList() {
    ClearGoals();
    activeOrderTypeList.clear();
    // Past the last rank the goals stay empty, but the button's mark is still refreshed.
    if (const int rank = GetCurrentChallengeRank(); rank <= MAX_RANK) {
        for (const Mission* row : MissionsOf(rank)) {
            const Goal& goal = ListGoal(
                {row->mission_id, EnumName(row->order_type), row->order_type_arg, row->order_count}, IsClaimed(row));
            if (goal.status == ORDER_STATUS::ACTIVE) activeOrderTypeList.push_back(goal.kind);
        }
    }
    UpdateMenuButtonMark();
}

void BeginnerMissionManager::OnRewardGetButtonClick(int missionId) {
    if (!IsClaimable(missionId)) return;
    const Mission& mission = BeginnerMissionMasterManager::Instance().Get(missionId);
    // Leaves the mission unclaimed for now, since only the draw itself marks it.
    if (mission.reward_gacha_id != 0) return OfferRewardGacha(mission);

    ResourceTableMasterManager::Instance().ExecGetResource(mission.reward_resource_table_id, true, {},
                                                           Guard([&mission] { ShowRankUpDialog(mission); }));
    ExecAfterMissionReward(mission);
}

void BeginnerMissionManager::OfferRewardGacha(const Mission& mission) {
    if (!rewardGachaPanel) rewardGachaPanel = Spawn<ScrollMenuPanel>(Text("UI_MISSION_REWARD_GACHA"));
    // The panel is reused, so the gacha of an earlier mission has to go first.
    rewardGachaPanel->Rows().DeleteAllMenuItemObjs();
    const auto onResultClosed = Guard([&mission] { ShowRankUpDialog(mission); });
    const auto onDrawn = Guard([this, &mission] {
        HideRewardGachaPanel();
        ExecAfterMissionReward(mission);
    });
    GachaManager::SetMenuPanelGachaList({&GachaMasterManager::Instance().Get(mission.reward_gacha_id)},
                                        *rewardGachaPanel, onResultClosed, onDrawn);
    rewardGachaPanel->Show();
}

bool BeginnerMissionManager::HideRewardGachaPanel() {
    if (!rewardGachaPanel || !rewardGachaPanel->IsShowing()) return false;
    rewardGachaPanel->Hide();
    return true;
}

void BeginnerMissionManager::ExecAfterMissionReward(const Mission& mission) {
    // The flag comes first, because the rank, the clear count and the rebuilt list are all read
    // from it.
    SaveWrapper::SetBool(ClaimedKey(mission), true);
    // Adds 0 because LiveCount already takes the total from the flags.
    AddOrderCount(ORDER_TYPE::BEGINNER_MISSION_CLEAR, 0);
    UpdateCurrentBeginnerMissionDataList();
    MissionManager::Instance().OnMissionCountChanged(beginnerTab);
    AnalyticsManager::SendFunnelEvent(AnalyticsManager::FunnelEventType::MissionClear, mission.mission_id);
}

std::vector<Widget*> BeginnerMissionManager::GetScrollMenuDispObjList() {
    UpdateCurrentBeginnerMissionDataList();
    // Once the last rank is claimed there are no goals, so no heading is made for a rank 4 that
    // does not exist.
    if (Goals().empty()) return {};
    std::vector<Widget*> rows{&RankRow(GetCurrentChallengeRank())};
    for (const Goal& goal : Goals()) rows.push_back(&MissionRow(goal));
    return rows;
}
