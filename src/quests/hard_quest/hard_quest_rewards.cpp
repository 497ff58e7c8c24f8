// What a hard quest pays: at the end of a run, for its floors, and for the final rank.

#include <algorithm>

#include "app/rewards/reward_menu_dialog.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/status/status_manager.h"
#include "collection/material/material_manager.h"
#include "foundation/chance/loot_box.h"
#include "foundation/master/const_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/time/date_util.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_manager.h"
#include "online/ranking/ranking_reward_table_master.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/score_reward/score_reward_table_master.h"

namespace {

/// Lets a routine wait for a step that reports through a callback, which may come at once.
class Step final {
public:
    /// Begins the next step.
    std::function<void()> Callback() {
        // Each step gets a flag of its own, so a late call from an earlier callback cannot finish
        // the present one. The flag is shared, and the callback may therefore outlive the Step.
        done = std::make_shared<bool>(false);
        return [flag = done] { *flag = true; };
    }
    // Needs a Callback taken first, as there is no flag before that.
    bool IsDone() const { return *done; }

private:
    std::shared_ptr<bool> done;
};

/// The material that a run drops besides its medals; 0 for none.
int DrawTicket() {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    const int percent = constants.GetInt("HARD_QUEST_ADDTIONAL_DROP_RATE");
    const int bonus = StatusManager::Instance().GetStatus().hardQuestPieceOfTicketDropAddPer;
    // A base rate of 0 switches the drop off whatever the player's bonus. Otherwise the two add up
    // in percent: 5 and 3 give a chance of 0.08.
    const bool drops = percent != 0 && LootBox::Bernoulli(static_cast<float>(percent + bonus) / 100);
    return drops ? constants.GetInt("HARD_QUEST_ADDTIONAL_DROP_ID") : 0;
}

std::string FloorAbove(int cleared) {
    return Text("UI_HARD_QUEST_CURRENT_FLOOR_NUM", cleared + 1);
}

void PayRank(const QuestMaster& quest, int rank, std::function<void()> onFinish) {
    // The quest leaves the list before anything is paid, so a later check cannot pay the same rank
    // twice. A rank that falls in no tier is settled as well, with a dialog that says so.
    HardQuestRecord::ClearLastEnterQuestId(quest.quest_id);
    if (const auto* tier = RankingRewardTableMasterManager::Instance().GetTier(quest.ranking_reward_table_id, rank)) {
        ResourceTableMasterManager::Instance().ExecGetResourceInTurn(
            tier->reward_resource_table_id, Text("UI_HARD_QUEST_RANKING_REWARD_TITLE"), std::move(onFinish));
    } else {
        MenuDialog::SimpleShowInTurn("", Text("UI_DIALOG_HARD_QUEST_RANKING_OUT_RANK_BODY"), std::move(onFinish));
    }
}

} // namespace

// The quest is read again after the waits, so the reference must hold until the score rewards are
// done; the level is needed only at the start.
Routine HardQuestManager::ExecQuestResult(const QuestMaster& quest, const QuestLevelMaster& level, bool isClear,
                                          Callback callback) {
    const int id = quest.quest_id;
    // Must be read before the new floor is saved below, since the medals are the difference: from
    // 7 to 10 cleared pays 3.
    const int before = GetCurrentFloor(id);
    const int after = GlobalSaveDataManager::GetCurrentStage(level.dungeon_id);
    const int medals = after - before;
    // Drawn once and kept, so that the material saved and the one shown later are the same.
    const int ticketId = DrawTicket();

    // All is saved before the first dialog. With the paid floor on record, the next check pays what a quit cuts off.
    SetScoreRewardedFloor(id, GetScoreRewardedFloor(id));
    if (medals > 0) {
        SetCurrentFloor(id, after);
        MaterialManager::AddMaterial(MaterialManager::MEDAL_MATERIAL_ID, medals);
    }
    if (ticketId != 0) MaterialManager::AddMaterial(ticketId, 1);
    // A run that ends after the quest has closed keeps its medals but sends no score, so it cannot
    // alter a final ranking.
    if (DateUtil::IsAvailableDate(quest))
        RankingManager::SendRankingScore(RANKING_TYPE_HARD_QUEST, id, after + 1, GetLifeRecoverCount(id));

    // The first dialog comes by itself as the run ends, so news that is already up is read first; the rest follow it.
    Step step;
    if (isClear) {
        MenuDialog::SimpleShowInTurn(Text("UI_DIALOG_HARD_QUEST_CLEAR_TITLE"), Text("UI_DIALOG_HARD_QUEST_CLEAR_BODY"),
                                     step.Callback());
        co_await step;
    }
    MenuDialog& timeUp = MenuDialog::CreateInstance().SetData(
        Text("UI_DIALOG_HARD_QUEST_TIMEUP_TITLE"),
        Text("UI_DIALOG_HARD_QUEST_TIMEUP_BODY", FloorAbove(before),
             isClear ? Text("UI_HARD_QUEST_ALL_FLOOR_CLEAR") : FloorAbove(after), medals),
        false);
    // The dialog reports an int that does not matter here, so it is dropped.
    const auto closed = [done = step.Callback()](int) { done(); };
    isClear ? timeUp.Show(closed) : timeUp.ShowInTurn(closed);
    co_await step;

    // With neither there is nothing to show, and the score check can be skipped too: without a new
    // floor no row lies between the paid floor and this one.
    if (medals > 0 || ticketId != 0) {
        RewardMenuDialog& spoils = RewardMenuDialog::CreateInstance();
        if (medals > 0) spoils.AddRewardMaterial(MaterialManager::MEDAL_MATERIAL_ID, medals);
        if (ticketId != 0) spoils.AddRewardMaterial(ticketId, 1);
        spoils.SetTitleText(Text("UI_DIALOG_HARD_QUEST_REWARD_TITLE")).Show(step.Callback());
        co_await step;
        CheckScoreReward(before, after, quest, step.Callback());
        co_await step;
    }
    ShowDamageRecord(std::move(callback));
}

void HardQuestManager::ShowDamageRecord(Callback callback) {
    DamageRankingMenuDialog::CreateInstance().Show(EnemyManager::Instance().GetEnemyDamageRecord(),
                                                   std::move(callback));
}

void HardQuestManager::CheckScoreReward(int before, int after, const QuestMaster& quest, Callback onFinish) {
    // The larger of the two guards against paying twice. After a reset, a climb from 0 to 8 with
    // 20 on record pays nothing; a climb from 18 to 25 pays the rows from 21 to 25.
    const int paid = std::max(before, GetScoreRewardedFloor(quest.quest_id));
    auto rows = ScoreRewardTableMasterManager::Instance().GetList(quest.score_reward_table_id);
    // Sorted by floor so that the lowest bundle is shown first; rows for the same floor keep the
    // table's order.
    std::ranges::stable_sort(rows, {}, &ScoreRewardTableMaster::score);
    std::vector<int> bundles;
    for (const ScoreRewardTableMaster* row : rows) {
        if (paid < row->score && row->score <= after) bundles.push_back(row->reward_resource_table_id);
    }
    if (bundles.empty()) return onFinish();

    ResourceTableMasterManager::Instance().ExecGetResourceListInTurn(bundles, Text("UI_BUTTON_HARDQUEST_REWARD_TITLE"),
                                                                     std::move(onFinish));
    // Reached only when a row above the paid floor was found, so the record can rise here but not
    // fall.
    SetScoreRewardedFloor(quest.quest_id, after);
}

Routine HardQuestManager::CheckHardQuestReward() {
    // A second call while one is under way ends at once. The flag is lowered after the last quest,
    // and must be before the story resumes, as a story waits while a check runs.
    if (std::exchange(isCheckingRankingReward, true)) co_return;
    Step step;
    // A copy of the list, because settling a quest removes it from the saved one during the loop.
    const std::vector<int> entered = GetLastEnterQuestIds();
    for (const int id : entered) {
        const QuestMaster& quest = QuestMasterManager::Instance().Get(id);
        const int floor = GetCurrentFloor(id);
        // A save without the paid floor falls back to the current floor, so that floors climbed
        // before the key existed are not paid.
        CheckScoreReward(SaveWrapper::GetInt(GetScoreRewardedFloorSaveKey(id), floor), floor, quest, step.Callback());
        co_await step;
        CheckRankingReward(quest, step.Callback());
        co_await step;
    }
    isCheckingRankingReward = false;
    ResumeWaitingStory();
}

void HardQuestManager::CheckRankingReward(const QuestMaster& quest, Callback onFinish) {
    // While the quest is open the rank can still change, so it stays on the list for a later
    // check.
    if (DateUtil::IsAvailableDate(quest)) return onFinish();
    if (quest.ranking_reward_table_id == 0) {
        ClearLastEnterQuestId(quest.quest_id);
        return onFinish();
    }

    // Holds the quest by reference until the server has answered and the dialogs are closed, so
    // the master must live that long.
    const auto settle = [&quest, onFinish = std::move(onFinish)](const ServerRankingData& answer) {
        if (!answer.self_data) return onFinish(); // the next check asks again
        // Such an account is taken off the list without a reward or a dialog.
        if (answer.self_data->user_data.account_type != 0) {
            ClearLastEnterQuestId(quest.quest_id);
            return onFinish();
        }
        const int rank = answer.self_data->Rank();
        // A rank of 0 means no place to announce, so the result dialog is skipped.
        if (rank == 0) return PayRank(quest, rank, onFinish);
        MenuDialog::SimpleShowInTurn(Text("UI_DIALOG_HARD_QUEST_RANKING_RESULT_TITLE"),
                                     Text("UI_DIALOG_HARD_QUEST_RANKING_RESULT_BODY", quest.Name(), rank),
                                     [&quest, rank, onFinish] { PayRank(quest, rank, onFinish); });
    };
    RankingManager::GetRankListAndSelfRank(RANKING_TYPE_HARD_QUEST, quest.quest_id,
                                           RankingManager::RANKING_POS_TYPE::TOP, settle);
}
