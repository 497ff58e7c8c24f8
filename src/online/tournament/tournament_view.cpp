/*
 * Builds the tournament panel once, in the constructor, and afterwards only switches its parts on
 * or off and refills them. Either a message fills the panel, or a banner does with one of two
 * sections below it: the bracket, or the player's own match. SetBlockSelectView and SetRoundView
 * both go through ResetView, which hides the two sections and the buttons of a round, and then
 * turn on what they need. What they show is read afresh from the tournament's record and master
 * row, while button presses go to TournamentManager.
 */
#include "online/tournament/tournament_view.h"

#include "app/widgets/text_lines.h"
#include "engine/core/number_text.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"
#include "foundation/time/disp_time_string.h"
#include "online/tournament/tournament_bonus.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_manager.h"
#include "online/tournament/tournament_master.h"
#include "online/tournament/tournament_widgets.h"

namespace {

/// The part of the banner that is kept dark for it.
constexpr float captionWidth = 340;

Button& ActionButton(std::string name, std::string caption, void (TournamentManager::*action)()) {
    Button& button = ui::Button(std::move(caption)).Named(std::move(name)).Compact();
    button.Caption().FontSize(theme.small.size);
    // The manager is looked up at each click, so the button keeps no pointer to it. The action has
    // to be a non-static method without arguments.
    return button.OnClick([action] { (TournamentManager::Instance().*action)(); });
}

const TournamentData& RecordOf(int tournamentId) {
    return TournamentDataManager::Instance().GetTournamentData(tournamentId);
}

// Block ids count places in a bracket, so they mean a servant only together with the tournament's
// own block table.
int LeaderOf(const TournamentMaster& master, int blockId) {
    return TournamentBlockMasterManager::Instance().Get(master.block_table_id, blockId).servant_id;
}

} // namespace

TournamentView::TournamentView() : MenuPanel(Text("UI_TOURNAMENT_NAME")) {
    AddHelpButton(TournamentManager::OnGuideOpen);
    // The message and the body share the content area. Neither is hidden here; SetNotOpenView and
    // ResetView see to it that just one of them is active.
    AddContent(
        _notOpen = ui::Column(ui::Icon("Sprite/tournament/cup", theme.iconHuge).AlignX(Align::Center),
                              notOpenText = ui::Message())
                       .Padding(0, theme.iconHuge),
        body = ui::Column(Banner(), _bracketContainer = BracketSection(), _statusContainer = RoundSection()).Grow());
    AddFooter(tournamentButtons = ListButtons());
}

Widget& TournamentView::Banner() {
    Box& caption = ui::Column(_titleText = ui::Label(theme.outlined).FontSize(theme.title.size).Wrap(),
                              _dateText = ui::Label(theme.small).Ink(theme.gold).Centered());
    return ui::Stack(_titleBanner = ui::Image(),
                     caption.Gap(theme.gapSmall).Width(captionWidth).At(Anchor::Left, {theme.gap, 0}));
}

Widget& TournamentView::BracketSection() {
    const auto choose = [](int blockId) { TournamentManager::Instance().ShowBlockSelectDialog(blockId); };
    bracket = Make<BracketView>(choose);
    // The bracket takes the height that the rest leaves, so that no band is left empty beneath it.
    bracket->Grow();
    return ui::Column(_infoText = ui::Message().Ink(theme.gold), ui::Inset(bracket).Grow()).Grow();
}

Widget& TournamentView::RoundSection() {
    Box& magic =
        ui::Row(ui::Label(Text("UI_TOURNAMENT_MAGIC")).OneLine(), _magicContainer = Make<MagicIcons>(theme.iconSmall),
                _timeToRecvoer = ui::Label(theme.small).Ink(theme.inkMuted).AlignText(TextAlign::Right).Grow());
    // The caption of the bonus is left empty, because SetRoundView chooses it by which side leads.
    return ui::Column(_vsStatusView = Make<TournamentVsView>(), ui::Inset(bonus = ui::KeyValue(""), magic),
                      ui::Button(Text("UI_TOURNAMENT_ENTER"), theme.primary).Named("enter").Compact().OnClick([] {
                          TournamentManager::Instance().OnEnterButtonClick();
                      }))
        .Gap(theme.gapSmall);
}

Widget& TournamentView::ListButtons() {
    using Manager = TournamentManager;
    // Six buttons in three columns make two rows. The two for a single round have no caption yet,
    // as theirs carries the round's number; ResetView keeps them hidden until SetRoundView fills
    // them in.
    return ui::Grid(3)
        .Gap(theme.gapSmall)
        .With(_tournamentStatusButton =
                  ActionButton("matches", Text("UI_TOURNAMENT_STATUS"), &Manager::OnRoundStatusOpen),
              ActionButton("ranking", Text("UI_TOURNAMENT_RANKING"), &Manager::OnRankingOpen),
              ActionButton("rewards", Text("UI_TOURNAMENT_REWARD"), &Manager::OnRankingRewardOpen),
              _bbsButton = ActionButton("board", Text("UI_TOURNAMENT_BBS"), &Manager::OnBBSOpen),
              _roundRankingButton = ActionButton("round_ranking", "", &Manager::OnRoundRankingOpen),
              _roundRewardListButton = ActionButton("round_rewards", "", &Manager::OnRoundRankingRewardOpen));
}

void TournamentView::SetNotOpenView(std::string message) {
    notOpenText->SetText(std::move(message));
    _notOpen->SetActive(true);
    body->SetActive(false);
    // The footer lies outside the body, so it has to be hidden separately.
    tournamentButtons->SetActive(false);
}

// Brings the panel to a common start, whatever it showed before. The caller must then activate one
// of the two sections, or only the banner is left in the body. A `roundId` of 0 is allowed.
void TournamentView::ResetView(const TournamentMaster& master, int roundId) {
    _notOpen->SetActive(false);
    body->SetActive(true);
    tournamentButtons->SetActive(true);
    _bracketContainer->SetActive(false);
    _statusContainer->SetActive(false);
    _tournamentStatusButton->SetActive(roundId != 0);
    // SetRoundView turns the board on again for the round it shows, so this matters for the views
    // with the bracket.
    _bbsButton->SetActive(roundId == TournamentData::GetFinalRoundId());
    _roundRankingButton->SetActive(false);
    _roundRewardListButton->SetActive(false);

    _titleBanner->SetSprite(AssetBundleCache::Instance().LoadTournamentBanner(master.image_name));
    SetTitleText(master, roundId);
    const TournamentData::RoundData* round = RecordOf(master.id).GetRoundData(roundId);
    // Without data for the round the text is cleared, so that the period shown before does not
    // remain.
    _dateText->SetText(round ? round->PeriodText(true) : "");
}

void TournamentView::SetTitleText(const TournamentMaster& master, int roundId) {
    _titleText->SetText(fmt::format("{}\n{}", Text(master.name_key), TournamentManager::GetRoundText(roundId)));
}

void TournamentView::SetBlockSelectView(const TournamentMaster& master, int roundId) {
    ResetView(master, roundId);
    const TournamentData& data = RecordOf(master.id);
    _bracketContainer->SetActive(true);
    bracket->SetData(data, roundId);

    // Before the final id the player is asked to enter the round. At the final id there is no
    // block to choose any more, so the line names the champion or, while that is undecided, the
    // round being waited for.
    if (roundId != TournamentData::GetFinalRoundId()) {
        _infoText->SetText(Text("UI_TOURNAMENT_ROUND_ENTRY", roundId));
    } else if (const int champion = data.GetBracket().GetChampion(); champion != Bracket::undecided) {
        _infoText->SetText(
            Text("UI_TOURNAMENT_CHAMPION", StringMasterManager::GetServantName(LeaderOf(master, champion))));
    } else {
        const int nextRoundId = data.GetBracket().GetLatestRoundId();
        // ResetView has already put the final round's text under the name. With no champion yet,
        // it is replaced by the text for round 0.
        SetTitleText(master, 0);
        _infoText->SetText(Text("UI_TOURNAMENT_ROUND_WAIT", TournamentManager::GetRoundText(nextRoundId),
                                data.GetRoundData(nextRoundId)->PeriodText(true)));
    }
}

// Unlike ResetView, this needs a round that has data, because it is dereferenced without a check.
// The player's block must be chosen as well, since the match and both servants are looked up by
// it.
void TournamentView::SetRoundView(const TournamentMaster& master, int roundId) {
    ResetView(master, roundId);
    const TournamentData& data = RecordOf(master.id);
    const TournamentData::RoundData& round = *data.GetRoundData(roundId);
    // One flag settles both sides: if the player's block leads, its servant speaks the leading
    // line and the opponent's the trailing one, and the other way round.
    const bool leads = data.IsSuperiority(roundId);
    _statusContainer->SetActive(true);
    _vsStatusView->SetMatch(master.id, data.GetOwnMatch(roundId), round._selectedBlockId, true,
                            {GetSerif(LeaderOf(master, round._selectedBlockId), leads),
                             GetSerif(LeaderOf(master, round._opponentBlockId), !leads)});

    // The same call gives the rate whether the block leads or trails; only the caption tells the
    // two bonuses apart.
    const float rate = TournamentBonus(master, data, roundId).CalculateTimeBonusRate();
    bonus->headText->SetText(Text(leads ? "UI_TOURNAMENT_TIME_BONUS" : "UI_TOURNAMENT_INFERIORITY_BONUS"));
    bonus->SetValue(Text("UI_TOURNAMENT_BONUS_VALUE", FloatText(rate)));
    // These come after ResetView, which has just hidden the round's buttons.
    _bbsButton->SetActive(true);
    _roundRankingButton->Active(true).SetText(Text("UI_TOURNAMENT_ROUND_RANKING", roundId));
    _roundRewardListButton->Active(true).SetText(Text("UI_TOURNAMENT_ROUND_REWARD", roundId));
    UpdatePower(master.id, roundId);
}

void TournamentView::UpdatePower(int tournamentId, int roundId) {
    // The manager's ids are 0 while the panel is closed, and then there is no round whose magic
    // could be shown.
    if (tournamentId == 0 || roundId == 0) return;
    TournamentDataManager& records = TournamentDataManager::Instance();
    const int seconds = records.GetTimeToRecover(tournamentId, roundId);
    _magicContainer->SetCount(records.GetCurrentPower(tournamentId, roundId));
    // At 0 seconds there is nothing to wait for, so the text is emptied.
    _timeToRecvoer->SetText(seconds == 0 ? ""
                                         : Text("UI_TOURNAMENT_MAGIC_REMAINING_TIME",
                                                DispTimeString::GetRemainTimeDispStringFromRemainSec(seconds)));
}

std::string TournamentView::GetSerif(int servantId, bool superiority) {
    // The key is put together at run time: servant 7 uses TOURNAMENT_SERIF_7_1 when leading and
    // TOURNAMENT_SERIF_7_2 when trailing. A search for the whole key will not lead here, and each
    // servant who heads a block needs both texts.
    return Text(fmt::format("TOURNAMENT_SERIF_{}_{}", servantId, superiority ? 1 : 2));
}
