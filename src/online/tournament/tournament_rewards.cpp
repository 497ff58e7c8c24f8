// Settling a tournament's rewards, one at a time: those of its rounds in order, then that of the whole. Each ends with
// a refresh, which finds the next.

#include "engine/scene/world.h"
#include "foundation/resources/resource_table_master.h"
#include "online/ranking/ranking_manager.h"
#include "online/ranking/ranking_reward_table_master.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_dialogs.h"
#include "online/tournament/tournament_manager.h"
#include "online/tournament/tournament_master.h"

namespace {

constexpr MenuDialog::SIZE normal = MenuDialog::SIZE::NORMAL;

/// The bundle that the rank earns; 0 when it is out of rank.
int RewardOf(int tableId, int rank) {
    const RankingRewardTableMaster* tier = RankingRewardTableMasterManager::Instance().GetTier(tableId, rank);
    return tier ? tier->reward_resource_table_id : 0;
}

/// Grants nothing.
void ShowRankReward(int bundleId, const TournamentManager::Callback& onClose) {
    // Being out of rank also gets a dialog, so `onClose` runs on both paths and the settling can
    // go on to its last step.
    if (bundleId == 0) return MenuDialog::SimpleShow(Text("UI_TOURNAMENT_RANKING_OUT_RANK_BODY"), normal, onClose);
    ResourceTableMasterManager::Instance().ShowRewardMenuDialog(bundleId, Text("UI_TOURNAMENT_RANKING_REWARD_TITLE"),
                                                                onClose);
}

} // namespace

bool TournamentManager::CheckReward() {
    // The flag stays set across the requests and dialogs of one reward. A check in the meantime
    // answers true and starts nothing, so the same reward is not begun twice.
    if (_processingReward) return true;
    TournamentDataManager& records = TournamentDataManager::Instance();
    const int tournamentId = records.GetLastEnterTournamentId();
    if (tournamentId == 0) return false;
    const TournamentMaster* master = TournamentMasterManager::Instance().GetById(tournamentId);
    if (!master) {
        // An id without a row could never be settled, so it is forgotten, and later checks stop at
        // the 0 above.
        records.ResetLastEnterTournamentId();
        return false;
    }

    const TournamentData& data = records.GetTournamentData(tournamentId);
    // The last entered tournament stays recorded here, so a later check can still settle it once
    // the schedule is there.
    if (!data.HasRoundSchedule()) return false;
    // Starts only the earliest round that is due. With rounds 1 and 2 both due, round 2 has to
    // wait until round 1 is marked as received, for otherwise the loop would stop at round 1
    // again.
    for (int roundId = 1; roundId <= TournamentData::roundCount; ++roundId) {
        if (!data.GetRoundData(roundId)->IsRewardReceivable(UnixNow())) continue;
        ReceiveRoundReward(*master, roundId);
        return true;
    }
    if (!records.HasUnreceiveReward()) return false;
    ReceiveTournamentReward(*master);
    return true;
}

// There are three outcomes. A ranked account of type 0 goes to `pay`, which leaves the flag set
// for the dialogs that follow. A ranked account of another type is only settled. An account
// without a rank is settled and then goes on to `finish`.
void TournamentManager::AskRank(int tournamentId, int typeId, std::function<void(int)> pay, Callback settle,
                                Callback finish) {
    // The type id holds no year (tournament 3 as a whole is 300), so the year of the record goes
    // along with it to pick the right board.
    const int year = TournamentDataManager::Instance().GetTournamentData(tournamentId).Year();
    const auto onAnswer = [=, this](const ServerRankingData& answer) {
        if (!answer.self_data) return OnUnusableAnswer();
        const UserRankingData& own = *answer.self_data;
        if (own.rank_data && own.user_data.account_type == 0) return pay(own.rank_data->rank);
        settle();
        // Cleared here because the path of a ranked account that gets no pay ends without
        // `finish`. If the flag stayed set, CheckReward would start no further reward.
        _processingReward = false;
        if (!own.rank_data) finish();
    };
    RankingManager::GetRankListAndSelfRankWithYear(RANKING_AND_BBS_TYPE, typeId, RankingManager::RANKING_POS_TYPE::TOP,
                                                   year, Guard(onAnswer));
}

void TournamentManager::ReceiveRoundReward(const TournamentMaster& master, int roundId) {
    _processingReward = true;
    // The status comes first, because the block that goes into the type id is read from the record
    // only after the answer: tournament 3, round 2 and block 5 give 325. The row is captured by
    // reference and must outlive both requests.
    GetTournamentStatus(master.id, roundId, true, [this, &master, roundId] {
        const TournamentData& data = TournamentDataManager::Instance().GetTournamentData(master.id);
        AskRank(
            master.id, GetTypeId(master.id, roundId, data.GetRoundData(roundId)->_selectedBlockId),
            [this, &master, roundId](int rank) { PayRoundReward(master, roundId, rank); },
            [&master, roundId] { TournamentDataManager::Instance().SetRoundRewardReceived(master.id, roundId); },
            [this] { FinishProcessRoundReward(); });
    });
}

// Grants the ranking bundle and, if the player's block won the round, the winner's bundle. Both
// are granted and the round is marked before a dialog opens, so the dialogs only report, and
// closing the game among them neither loses the reward nor pays it twice.
void TournamentManager::PayRoundReward(const TournamentMaster& master, int roundId, int rank) {
    TournamentDataManager& records = TournamentDataManager::Instance();
    const TournamentData& data = records.GetTournamentData(master.id);
    const int rankingRewardId = RewardOf(master.round_ranking_reward_id, rank);
    const int winRewardId = data.IsSuperiority(roundId) ? master.round_winner_reward_id : 0;

    std::vector<int> bundles{rankingRewardId, winRewardId};
    // 0 means no bundle. Out of rank but on the winning side, {0, 12} becomes {12}.
    std::erase(bundles, 0);
    ResourceTableMasterManager::Instance().ExecGetResourceList(bundles, false);
    records.SetRoundRewardReceived(master.id, roundId);
    ShowRoundResult(master, data.GetRoundData(roundId)->_selectedBlockId, data.GetOwnMatch(roundId), winRewardId, rank,
                    rankingRewardId);
}

void TournamentManager::ShowRoundResult(const TournamentMaster& master, int playerId, const Bracket::Match& match,
                                        int winRewardId, int rank, int rankingRewardId) {
    // The chain is built from its end: the result dialog leads to the winner's reward, that to the
    // rank, and the rank to the ranking reward. Each step gets the next as its closing callback.
    const Callback showRank =
        Guard([=, this, roundId = match.roundId] { ShowRoundRankingResult(rank, rankingRewardId, roundId); });
    const auto showWinReward = [winRewardId, showRank] {
        if (winRewardId == 0) return showRank();
        ResourceTableMasterManager::Instance().ShowRewardMenuDialog(
            winRewardId, Text("UI_TOURNAMENT_ROUND_WIN_REWARD_TITLE"), showRank);
    };
    // The server's answer brings it, so it waits for whatever else opened by itself.
    auto& result = Spawn<TournamentRoundResultDialog>();
    // The match is captured by copy, since the dialog may open only after this method has returned
    // and the reference has gone.
    result.OpenInTurn(
        [&result, id = master.id, playerId, match, showWinReward] { result.Show(id, playerId, match, showWinReward); });
}

void TournamentManager::ShowRoundRankingResult(int rank, int rankingRewardId, int roundId) {
    // Runs when the last dialog closes, so the flag covers the whole chain.
    const Callback finish = Guard([this] { FinishProcessRoundReward(); });
    MenuDialog::SimpleShow(Text("UI_TOURNAMENT_ROUND_RANKING_RESULT_TITLE"),
                           Text("UI_TOURNAMENT_ROUND_RANKING_RESULT_BODY", GetRoundText(roundId), rank), normal,
                           [rankingRewardId, finish] { ShowRankReward(rankingRewardId, finish); });
}

void TournamentManager::FinishProcessRoundReward() {
    // This has to come before the refresh, as CheckReward starts nothing while the flag is set.
    _processingReward = false;
    CheckSchedule();
}

void TournamentManager::ReceiveTournamentReward(const TournamentMaster& master) {
    _processingReward = true;
    // No status request is needed here, since the type id of the whole tournament has no block in
    // it.
    AskRank(
        master.id, GetTypeId(master.id), [this, &master](int rank) { PayTournamentReward(master, rank); },
        [&master] { TournamentDataManager::Instance().SetRewardReceived(master.id); },
        [this] { FinishProcessTournamentReward(); });
}

/// Unlike a round's, it is granted only once the player has read the result.
void TournamentManager::PayTournamentReward(const TournamentMaster& master, int rank) {
    const auto pay = [this, &master, bundleId = RewardOf(master.ranking_reward_id, rank)] {
        // Marked even when the rank earns nothing; otherwise the next check would find the reward
        // unreceived and show the result again.
        TournamentDataManager::Instance().SetRewardReceived(master.id);
        if (bundleId != 0) ResourceTableMasterManager::Instance().ExecGetResource(bundleId, false);
        ShowRankReward(bundleId, Guard([this] { FinishProcessTournamentReward(); }));
    };
    MenuDialog::SimpleShowInTurn(Text("UI_TOURNAMENT_RANKING_RESULT_TITLE"),
                                 Text("UI_TOURNAMENT_RANKING_RESULT_BODY", Text(master.name_key), rank), Guard(pay));
}

void TournamentManager::FinishProcessTournamentReward() {
    // The whole tournament's reward is the last to be settled, so the id is dropped before the
    // refresh, and CheckReward then finds 0 and stops.
    TournamentDataManager::ResetLastEnterTournamentId();
    FinishProcessRoundReward();
}
