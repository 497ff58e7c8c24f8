/*
 * Connects a bounty event to the online teams, rankings and boards, with the team number in the
 * save as the link between them. A team is joined once and remembered, and its number then picks
 * the leaderboard and the board. After an event has closed, the check fetches the player's rank,
 * then the team's score if the event rewards it, shows the result, and pays once that is accepted.
 * The saved id of the last entered event marks a result as due, and a flag keeps two checks from
 * running at once.
 */
#include "quests/bounty/bounty_team.h"

#include "foundation/master/text.h"
#include "foundation/time/disp_time_string.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_list_menu_dialog.h"
#include "online/ranking/ranking_reward_table_master.h"
#include "quests/bounty/bounty_hunt.h"
#include "quests/score_reward/score_reward_dialogs.h"
#include "quests/score_reward/score_reward_table_master.h"

namespace {

using TeamRewards = std::vector<const ScoreRewardTableMaster*>;

// Leaves five digits for the team: event 12 and team 345 give 1200345. A team number of 100000 or
// more would run into the numbers of the next event.
constexpr int teamsPerEvent = 100'000;
constexpr auto normalSize = MenuDialog::SIZE::NORMAL;

int TeamOf(const BountyMaster& event) {
    return BountySave::GetCurrentTeamId(event.bounty_id);
}

// A team number of 0 means that the player never joined the last event, so there is no leaderboard
// or board to open and a message says so.
void OpenForLastEvent(void (*open)(const BountyMaster&)) {
    const BountyMaster& last = BountyMasterManager::Instance().GetLastBountyMaster();
    if (TeamOf(last) == 0) return MenuDialog::SimpleShow(Text("UI_BOUNTY_BBS_NOT_ENTER_LAST_TIME"));
    open(last);
}

/// One dialog after another.
void ShowTeamRewards(TeamRewards paid) {
    // The empty list ends the chain. With three rewards, the first dialog opens the second when it
    // closes, and the second the third.
    if (paid.empty()) return;
    // Refers to the master's record, not to the list's element, so it stays valid when the element
    // is erased on the next line.
    const ScoreRewardTableMaster& first = *paid.front();
    paid.erase(paid.begin());
    ResourceTableMasterManager::Instance().ShowRewardMenuDialog(
        first.reward_resource_table_id, Text("UI_DIALOG_BOUNTY_TEAM_SCORE_ACHIEVE", first.score),
        [paid] { ShowTeamRewards(paid); });
}

/// Pays at once, and returns what shows the team's result.
std::function<void()> ExecTeamScoreReward(const BountyMaster& event, int teamScore) {
    // The empty function tells the caller that no team dialog follows.
    if (event.team_score_reward_table_id == 0) return {};
    // The payment is made here, while the capture is set up, and not when the returned function
    // runs. Calling that function later only shows what was paid.
    return [teamScore, paid = BountyHunt::PayTeamScoreRewards(event, teamScore, true)] {
        MenuDialog::SimpleShow(Text("UI_BOUNTY_EVENT_RESULT_TITLE"),
                               Text("UI_BOUNTY_DIALOG_GROUP_PTS_RESULT", teamScore), normalSize,
                               [paid] { ShowTeamRewards(paid); });
    };
}

/// All is paid as the event is struck off, so that quitting among the dialogs neither loses nor repeats anything.
void Settle(const BountyMaster& event, int rank, int teamScore) {
    BountySave::ClearLastEnterBountyId();
    // Has to come before the ranking dialogs, since the team's rewards are paid inside this call
    // and must not wait for a dialog to be closed.
    const std::function<void()> showTeamResult = ExecTeamScoreReward(event, teamScore);
    // A rank without a tier gets the message below instead of a reward. The team's result follows
    // either way.
    if (const auto* tier = RankingRewardTableMasterManager::Instance().GetTier(event.ranking_reward_table_id, rank)) {
        ResourceTableMasterManager::Instance().ExecGetResource(tier->reward_resource_table_id, true,
                                                               Text("UI_BOUNTY_RANKING_REWARD_TITLE"), showTeamResult);
    } else {
        MenuDialog::SimpleShow(Text("UI_DIALOG_HARD_QUEST_RANKING_OUT_RANK_BODY"), normalSize, showTeamResult);
    }
}

} // namespace

int BountyTeam::GetRankingAndBbsTypeId(const BountyMaster& event) {
    return event.bounty_id * teamsPerEvent + TeamOf(event);
}

// An event that lacks either date gets an empty text rather than half a period.
std::string BountyTeam::GetDateText(const BountyMaster& event) {
    if (event.date_from.empty() || event.date_to.empty()) return {};
    return DispTimeString::GetDateStringFromToString(event.date_from, event.date_to);
}

// The event is held by reference until the server has answered and the dialog is closed, so pass a
// master's record and not a temporary.
void BountyTeam::ExecGetTeamNo(const BountyMaster& event, std::function<void(int)> callback) {
    if (const int team = TeamOf(event); team != 0) return callback(team);
    TeamManager::GetJoinTeamNo(RANKING_AND_BBS_TYPE, event.bounty_id, event.team_max_user,
                               [&event, callback](int team) {
                                   // A failed attempt is not saved, so the next call asks for a
                                   // team again.
                                   if (team == 0) return callback(0);
                                   // Saved before the dialog opens, so the team is kept even if
                                   // the game is closed while the dialog is up.
                                   BountySave::SetCurrentTeamId(event.bounty_id, team);
                                   MenuDialog::SimpleShow(Text("UI_BOUNTY_TEAM_DECIDED", team), normalSize,
                                                          [callback, team] { callback(team); });
                               });
}

// The player needs a team by now, because the leaderboard's number is made from it. The team's sum
// is requested from the callback of the post, so that it follows the new score. Whatever flag the
// post returns, the sum is asked for, unless the event has no team rewards.
void BountyTeam::PostScore(const BountyMaster& event) {
    const int board = GetRankingAndBbsTypeId(event);
    const auto addUpTeam = [&event, board](bool) {
        if (event.team_score_reward_table_id == 0) return;
        TeamManager::UpdateTeamScore(TeamOf(event), RANKING_AND_BBS_TYPE, board, TEAM_SCORE_RANKING_TYPE,
                                     event.bounty_id);
    };
    RankingManager::SendRankingScore(RANKING_AND_BBS_TYPE, board, BountySave::GetCurrentScore(event.bounty_id),
                                     BountySave::GetLifeRecoverCount(), addUpTeam);
}

void BountyTeam::FetchTeamScore(const BountyMaster& event, std::function<void(int)> callback) {
    TeamManager::GetTeamScore(TeamOf(event), TEAM_SCORE_RANKING_TYPE, event.bounty_id, std::move(callback));
}

// Pays first and then shows the rewards one by one; when nothing was due, no dialog opens.
void BountyTeam::CheckAndGetTeamScoreReward(const BountyMaster& event, int teamScore, bool clearAfterReceived) {
    ShowTeamRewards(BountyHunt::PayTeamScoreRewards(event, teamScore, clearAfterReceived));
}

void BountyTeam::OnRankingButtonClick(const BountyMaster& event) {
    Leaderboard{.rankingType = RANKING_AND_BBS_TYPE,
                .typeId = GetRankingAndBbsTypeId(event),
                .title = Text("UI_BOUNTY_RANKING_DIALOG_TITLE", Text(event.title_key), TeamOf(event)),
                .subText = GetDateText(event),
                .scorePrefixKey = "UI_BOUNTY_PTS"}
        .Open();
}

void BountyTeam::OnBbsButtonClick(const BountyMaster& event) {
    BbsMenuDialog::CreateInstance()
        .Init(RANKING_AND_BBS_TYPE, GetRankingAndBbsTypeId(event), 0, Text("UI_BOUNTY_BBS_SINGLE_LINE"),
              Text("UI_BOUNTY_BBS_DESC"))
        .Show();
}

void BountyTeam::OnRankingBeforeButtonClick() {
    OpenForLastEvent(OnRankingButtonClick);
}

void BountyTeam::OnBbsBeforeButtonClick() {
    OpenForLastEvent(OnBbsButtonClick);
}

void BountyTeam::OnRankingRewardButtonClick(const BountyMaster& event) {
    RankingRewardMenuDialog::CreateInstance().Show(
        event.ranking_reward_table_id, Text("UI_BOUNTY_RANKING_REWARD_TITLE"), Text("UI_BOUNTY_RANKING_REWARD_DESC"));
}

void BountyTeam::OnTeamScoreRewardButtonClick(const BountyMaster& event) {
    ScoreRewardMenuDialog::CreateInstance().Show(
        event.team_score_reward_table_id, BountySave::GetTeamScoreRewardGetScore(event.bounty_id),
        Text("UI_BOUNTY_GROUP_SCORE_REWARD_TITLE"),
        Text("UI_BOUNTY_GROUP_PTS_REWARD_DESC", event.team_score_reward_get_under_defeat_num));
}

// Can be called again and again: it stops while a result is under way, when none is due, and while
// the event is still open.
void BountyTeam::CheckRankingReward() {
    const int id = BountySave::GetLastEnterBountyId();
    const BountyMaster& event = BountyMasterManager::Instance().Get(id);
    if (isCheckingRankingReward || id == 0 || event.IsOpen()) return;
    // Without a ranking table the event is struck off at once, with no request and no result
    // dialog.
    if (event.ranking_reward_table_id == 0) return BountySave::ClearLastEnterBountyId();

    // Raised before the request goes out, so that a second call during the wait does not fetch the
    // same result again.
    isCheckingRankingReward = true;
    RankingManager::GetRankListAndSelfRank(
        RANKING_AND_BBS_TYPE, GetRankingAndBbsTypeId(event), RankingManager::RANKING_POS_TYPE::TOP,
        Guard([this, &event](const ServerRankingData& answer) { OnResultFetched(event, answer.self_data); }));
}

// The flag is lowered here just for the cases that end without a result. On the other two paths it
// stays up until the player has accepted the dialog in ShowResult.
void BountyTeam::OnResultFetched(const BountyMaster& event, const std::optional<UserRankingData>& own) {
    if (!own || own->user_data.account_type != 0) {
        isCheckingRankingReward = false;
        // A flagged account gets nothing; an unusable answer is asked for again at the next chance.
        if (own) BountySave::ClearLastEnterBountyId();
    } else if (event.team_score_reward_table_id == 0) {
        // The 0 is never shown, as the team's part of the settlement is skipped for an event
        // without a team table.
        ShowResult(event, own->Rank(), 0);
    } else {
        FetchTeamScore(event, Guard([this, &event, rank = own->Rank()](int score) { ShowResult(event, rank, score); }));
    }
}

// A rank of 0 or less gets the unranked text. Nothing is paid or struck off until the dialog is
// accepted, so a player who quits before that is shown the result again at a later check.
void BountyTeam::ShowResult(const BountyMaster& event, int rank, int teamScore) {
    const std::string title = Text(event.title_key);
    MenuDialog::SimpleShowInTurn(
        Text("UI_BOUNTY_EVENT_RESULT_TITLE"),
        rank > 0 ? Text("UI_BOUNTY_EVENT_RESULT_BODY", title, rank) : Text("UI_BOUNTY_EVENT_RESULT_UNRANKED", title),
        Guard([this, &event, rank, teamScore] {
            // The flag may go down before the reward dialogs, because Settle clears the saved id
            // first and a further check then finds nothing due.
            isCheckingRankingReward = false;
            Settle(event, rank, teamScore);
        }));
}
