// Opening the panel, keeping it up to date with the server, and its lists. tournament_battle.cpp holds the way into
// and out of a battle, and tournament_rewards.cpp the rewards.

#include "online/tournament/tournament_manager.h"

#include "app/dialogs/multi_guide_dialog.h"
#include "app/events/notification_manager.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "engine/scene/world.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/time/disp_time_string.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/covered_requests.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_list_menu_dialog.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_dialogs.h"
#include "online/tournament/tournament_master.h"
#include "online/tournament/tournament_view.h"
#include "quests/quest/special_battle.h"

namespace {

constexpr const char* tileName = "tournament";
constexpr const char* markReason = "TOURNAMENT";
constexpr int bbsMinStage = 50;
constexpr int guidePageCount = 6;

// Asked for anew on each use, since Destroy makes the next Instance read the save again and a kept
// reference would go stale.
TournamentDataManager& Records() {
    return TournamentDataManager::Instance();
}

void ShowRewardList(int tableId) {
    RankingRewardMenuDialog::CreateInstance().Show(tableId, Text("UI_TOURNAMENT_REWARD_TITLE"),
                                                   Text("UI_TOURNAMENT_REWARD_DESC"));
}

// Tournaments recur, so the row's date is read as a day of the current year. Without a next one
// the text is empty.
std::string NextOpeningText() {
    const TournamentMaster* next = TournamentMasterManager::Instance().GetNextMaster();
    if (!next) return {};
    const DateTime opening = DateUtil::GetCurrentYearDateTimeAsJst(next->date_from);
    return Text("UI_TOURNAMENT_NEXT", DispTimeString::GetDateTimeFullString(opening));
}

} // namespace

TournamentManager::TournamentManager() : PanelManager(STAGE_STATE_FLAG_NAME) {}

std::string TournamentManager::GetRoundText(int roundId) {
    return Text(fmt::format("UI_TOURNAMENT_ROUND_{}", roundId));
}

std::string TournamentManager::GetTeamText(int servantId) {
    return Text("UI_TOURNAMENT_TEAM", StringMasterManager::GetServantName(servantId));
}

// The badge is made hidden, and UpdateButtonMarkState fills it whenever the "LABO" panel is shown.
// It has to exist before that method first runs, as the method writes to it.
void TournamentManager::OnCreate() {
    LaboTile& tile = LaboManager::Instance().Tile(tileName);
    tile.Connect(*this, [this] { ShowMenuPanel(); });
    _notificationText = tile.Add(ui::Badge().Named("magic").Active(false));
    NotificationManager::Regist<OnGlobalMenuPanelShow>(*this, [this](const OnGlobalMenuPanelShow& shown) {
        if (shown.PANEL_NAME == "LABO") UpdateButtonMarkState();
    });
}

void TournamentManager::OnStart() {
    if (!Records().IsDuringTournament()) return;
    const TournamentStageState& battle = Records().GetStageState();
    special_battle::ShowInfoBar(
        Text("UI_TOURNAMENT_BATTLE_BAR", GetRoundText(battle.roundId), GetTeamText(battle.servantAssetId)));
}

// `_processingReward` keeps a resume from starting a second settlement while one still waits.
void TournamentManager::OnResume() {
    // A battle that outlasts its round still scores for it, so the round is not settled under it.
    if (!_processingReward && !Records().IsDuringTournament()) CheckSchedule();
}

// The base class opens the panel first, because CheckSchedule sets no view while IsOpened is
// false.
void TournamentManager::ShowMenuPanel() {
    if (IsOpened()) return;
    PanelManager::ShowMenuPanel();
    Panel().SetNotOpenView({});
    CheckSchedule();
}

bool TournamentManager::Hide() {
    if (!PanelManager::Hide()) return false;
    UpdateButtonMarkState();
    // With both ids at 0, answers still on their way fail the test in WhileOnShow and are dropped.
    _currentTournamentId = _currentRoundId = 0;
    return true;
}

// Outside a round the badge reads "!" and magic counts as 0. The mark then stays off, since
// GetMaxMagic is at least 1; inside a round it goes up only when magic is full.
void TournamentManager::UpdateButtonMarkState() {
    LaboManager& labo = LaboManager::Instance();
    const TournamentMaster* open = TournamentMasterManager::Instance().GetAvailableMaster();
    const int roundId = open ? Records().GetTournamentData(open->id).GetCurrentRoundId() : 0;
    const int magic = roundId != 0 ? Records().GetCurrentPower(open->id, roundId) : 0;

    _notificationText->SetText(roundId != 0 ? std::to_string(magic) : "!");
    _notificationText->SetActive(open || Records().HasUnreceiveReward());
    labo.Tile(tileName).SetRibbon(open ? Text("UI_TOURNAMENT_ONGOING") : "");
    labo.Tile(tileName).SetStatusText(open ? "" : NextOpeningText());
    labo.RemoveButtonMarkDispFlag(markReason);
    if (magic == TournamentData::RoundData::GetMaxMagic()) labo.AddButtonMarkDispFlag(markReason);
}

const TournamentMaster& TournamentManager::Master() const {
    return TournamentMasterManager::Instance().FindOrDefault(&TournamentMaster::id, _currentTournamentId);
}

const TournamentData& TournamentManager::Data() const {
    return Records().GetTournamentData(_currentTournamentId);
}

// Looks for rewards first, then picks a tournament: the open one, or else the last one.
// CheckReward comes before the test for an open panel, so a resume with the panel closed still
// looks for rewards. ShowCurrentRound completes the view, at once when the schedule is known and
// otherwise after it has been fetched.
void TournamentManager::CheckSchedule() {
    if (CheckReward() || !IsOpened()) return;
    const TournamentMasterManager& tournaments = TournamentMasterManager::Instance();
    const TournamentMaster* master = tournaments.GetAvailableMaster();
    if (!master) master = tournaments.GetLastMaster();
    if (!master) return Panel().SetNotOpenView(Text("UI_TOURNAMENT_NOT_OPEN"));

    _currentTournamentId = master->id;
    _currentRoundId = 0;
    Panel().SetDefaultView(*master);
    // Renew clears the schedule, so an outdated record falls through to the fetch below. After the
    // HasRoundSchedule test it would come too late.
    if (Data().IsOutdated()) Records().Renew(master->id);
    if (Data().HasRoundSchedule()) return ShowCurrentRound();
    GetTournamentSchedule(master->id, WhileOnShow([this] { ShowCurrentRound(); }));
}

void TournamentManager::ShowCurrentRound() {
    _currentRoundId = Data().GetCurrentRoundId();
    if (_currentRoundId == 0) _currentRoundId = TournamentData::GetFinalRoundId();
    UpdateView();
}

// For id 4 GetRoundData gives null, so the time outside the rounds leads to the block view, like a
// round that the player has not joined. Before that view the results of earlier rounds are
// fetched; before the round view, the latest scores.
void TournamentManager::UpdateView() {
    const TournamentData::RoundData* round = Data().GetRoundData(_currentRoundId);
    if (round && round->_selectedBlockId != 0) {
        GetTournamentStatus(_currentTournamentId, _currentRoundId, false,
                            WhileOnShow([this] { Panel().SetRoundView(Master(), _currentRoundId); }));
    } else {
        GetRoundResult(_currentTournamentId, 1, _currentRoundId,
                       WhileOnShow([this] { Panel().SetBlockSelectView(Master(), _currentRoundId); }));
    }
}

// Ties a callback to the tournament and round shown now, so it has to be called after both ids are
// set. When the answer arrives, a closed panel or a changed id drops it without a word.
TournamentManager::Callback TournamentManager::WhileOnShow(Callback callback) {
    return Guard(
        [this, tournamentId = _currentTournamentId, roundId = _currentRoundId, callback = std::move(callback)] {
            if (IsOpened() && tournamentId == _currentTournamentId && roundId == _currentRoundId) callback();
        });
}

std::string TournamentManager::BuildUrlQuery(std::string baseUrl, int tournamentId, int roundId, int blockId) {
    return WithQuery(std::move(baseUrl), {{"typeid", GetTypeId(tournamentId, roundId, blockId)}});
}

void TournamentManager::GetTournamentSchedule(int tournamentId, Callback callback) {
    const auto store = [=, this](const TournamentData::Schedule& schedule) {
        Records().SetRoundSchedule(tournamentId, schedule);
        // SetRoundSchedule ignores a malformed list, so the record itself is asked whether it now
        // has a schedule.
        Records().GetTournamentData(tournamentId).HasRoundSchedule() ? callback() : OnUnusableAnswer();
    };
    covered::Fetch<TournamentData::Schedule>(BuildUrlQuery(Define::SERVER_TOURNAMENT_SCHEDULE_URL(), tournamentId),
                                             Guard(store));
}

// `isFixed` decides whether the scores are stored as the round's result or as its standing so far.
// Without a usable list nothing is stored and the callback does not run.
void TournamentManager::GetTournamentStatus(int tournamentId, int roundId, bool isFixed, Callback callback) {
    using Scores = std::vector<RoundStatus>;
    const auto store = [=, this](const std::optional<Scores>& scores) {
        if (!scores) return OnUnusableAnswer();
        isFixed ? Records().SetRoundResult(tournamentId, roundId, *scores)
                : Records().SetRoundStatus(tournamentId, roundId, *scores);
        callback();
    };
    // The request names block 1 whatever the player chose, and the answer holds scores for the
    // round. Tournaments recur under the same id, so the year says which edition is meant.
    const std::string url = WithQuery(BuildUrlQuery(Define::SERVER_TOURNAMENT_STATUS_URL(), tournamentId, roundId, 1),
                                      {{"year", Records().GetTournamentData(tournamentId).Year()}});
    NetworkHelper(*this).GetJsonArray<Scores>(url, covered::Until<std::optional<Scores>>(store));
}

// Fetches the results of ended rounds in turn, each answer leading to the next request, and runs
// the callback once nothing is left to fetch before `targetRoundId`. Between rounds 1 and 2 the
// target is 4: with round 1 already fixed it is skipped, round 2 has not ended, and the callback
// runs at once.
void TournamentManager::GetRoundResult(int tournamentId, int roundId, int targetRoundId, Callback callback) {
    const TournamentData& data = Records().GetTournamentData(tournamentId);
    while (roundId < targetRoundId && data.GetBracket().IsRoundFixed(roundId)) ++roundId;
    if (roundId >= targetRoundId || !data.GetRoundData(roundId)->HasEnded(UnixNow())) return callback();
    GetTournamentStatus(tournamentId, roundId, true,
                        [=, this] { GetRoundResult(tournamentId, roundId + 1, targetRoundId, callback); });
}

void TournamentManager::OnUnusableAnswer() {
    // A settlement that waited for this answer is over, so the next resume may try again.
    _processingReward = false;
    MenuDialog::SimpleShow(Text("UI_DIALOG_NETWORK_RETRY"));
}

void TournamentManager::ShowBlockSelectDialog(int blockId) {
    const int servantId =
        TournamentBlockMasterManager::Instance().GetByTournament(_currentTournamentId, blockId).servant_id;
    // If the shown round changes while the dialog is open, the choice is dropped. Otherwise
    // UpdateView finds the block joined and turns to the round view.
    Spawn<TournamentSelectMagusDialog>().Show(_currentRoundId, servantId, WhileOnShow([this, blockId] {
                                                  Records().SetRoundMagus(_currentTournamentId, _currentRoundId,
                                                                          blockId);
                                                  UpdateView();
                                              }));
}

void TournamentManager::OnRoundStatusOpen() {
    GetTournamentStatus(_currentTournamentId, _currentRoundId, false, WhileOnShow([this] {
                            const Bracket& bracket = Data().GetBracket();
                            // With 4 as the current id and 3 as the latest round, round 3 is
                            // shown.
                            const int roundId = std::min(_currentRoundId, bracket.GetLatestRoundId());
                            Spawn<TournamentStatusDialog>().Show(_currentTournamentId, roundId,
                                                                 bracket.GetMatches(roundId));
                        }));
}

void TournamentManager::ShowRanking(std::string title, std::string duration, int typeId) {
    Leaderboard{.rankingType = RANKING_AND_BBS_TYPE,
                .typeId = typeId,
                .title = std::move(title),
                .subText = std::move(duration),
                .scorePrefixKey = "UI_TOURNAMENT_MAGIC_NUM"}
        .Open();
}

// Needs a current round from 1 to 3, as GetRoundData gives null for 4. The type id includes the
// block, so the ranking is that of the joined block.
void TournamentManager::OnRoundRankingOpen() {
    const TournamentData::RoundData& round = *Data().GetRoundData(_currentRoundId);
    ShowRanking(GetRoundText(_currentRoundId), round.PeriodText(false),
                GetTypeId(_currentTournamentId, _currentRoundId, round._selectedBlockId));
}

void TournamentManager::OnRankingOpen() {
    ShowRanking(Text(Master().name_key),
                DispTimeString::GetDateStringFromToString(Master().date_from, Master().date_to),
                GetTypeId(_currentTournamentId));
}

void TournamentManager::OnRankingRewardOpen() {
    ShowRewardList(Master().ranking_reward_id);
}

void TournamentManager::OnRoundRankingRewardOpen() {
    ShowRewardList(Master().round_ranking_reward_id);
}

void TournamentManager::OnBBSOpen() {
    // Outside the rounds the id 4 comes down to 3, so the final's board is opened.
    const int roundId = std::min(_currentRoundId, TournamentData::roundCount);
    const int boardId = GetTypeId(_currentTournamentId, roundId, Data().GetRoundData(roundId)->_selectedBlockId);
    BbsMenuDialog::CreateInstance()
        .Init(RANKING_AND_BBS_TYPE, boardId, bbsMinStage, Text("UI_TOURNAMENT_BBS_TITLE"),
              Text("UI_TOURNAMENT_BBS_DESC"))
        .Show();
}

void TournamentManager::OnGuideOpen() {
    std::vector<std::string> images;
    std::vector<std::string> keys;
    // Page 1 pairs help_vote_1 with UI_TOURNAMENT_HINT_1, so a higher guidePageCount needs an
    // image and a text for each added page.
    for (int page = 1; page <= guidePageCount; ++page) {
        images.push_back(fmt::format("help_vote_{}", page));
        keys.push_back(fmt::format("UI_TOURNAMENT_HINT_{}", page));
    }
    Spawn<MultiGuideDialog>().Show(Text("UI_TOURNAMENT_NAME"), std::move(images), std::move(keys));
}
