/*
 * Builds the tournament's dialogs: joining a block, the scores of a round, the stakes of a battle,
 * and the results of a round and of a battle. A dialog first adds its widgets, then fills them
 * through the handles assigned on the way, and opens last. The stakes dialog is the one whose
 * content changes while it is open: its steppers move two counts, and UpdateUI redraws the buttons
 * and bonuses from them.
 */
#include "online/tournament/tournament_dialogs.h"

#include <algorithm>

#include "app/widgets/text_lines.h"
#include "collection/material/material_manager.h"
#include "collection/servant/sd_character_icon.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/servant_select_button.h"
#include "engine/core/number_text.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"
#include "foundation/numbers/num_string_converter.h"
#include "online/tournament/tournament_manager.h"
#include "online/tournament/tournament_master.h"
#include "online/tournament/tournament_widgets.h"

namespace {

constexpr float smallOrbSide = 35;
constexpr float leaderSide = SelectButton::usualSide * 1.5f;

/// A row of large stars holds this many. More are drawn small, in rows of twice as many.
constexpr int cellThreshold = 8;
// 48, which is three full rows of 16 small stars; a battle with more still shows 48.
constexpr int mostStocksDrawn = 6 * cellThreshold;

// The text gets the factor and not the percent: about 1.2 for a bonus of 20%.
std::string RateText(float rate) {
    return Text("UI_TOURNAMENT_PREPARE_PLUS", FloatText(rate));
}

std::string CountText(int count) {
    return fmt::format("×{}", count);
}

/// Deep in the dungeon a score runs to a hundred digits, which no single line holds.
Label& ScoreLabel(std::string digits) {
    constexpr std::size_t digitsInALine = 24;
    // 24 digits still go on one line; 30 become lines of 24 and 6.
    if (digits.size() <= digitsInALine) return ui::Label(std::move(digits), theme.display);
    std::string lines;
    for (std::size_t at = 0; at < digits.size(); at += digitsInALine) {
        lines.append(at == 0 ? "" : "\n").append(digits, at, digitsInALine);
    }
    return ui::Message(std::move(lines));
}

void AddStockIcons(Box& rows, int count) {
    const bool isCrowded = count > cellThreshold;
    Box* row = nullptr;
    for (int i = 0; i < std::min(count, mostStocksDrawn); ++i) {
        // The first pass makes the first row, so `row` is set before it is used. 20 stars make
        // rows of 16 and 4, while up to 8 large ones stay in one row.
        if (i % (2 * cellThreshold) == 0) row = &rows.Add(ui::Row().Gap(theme.gapTiny).Centered());
        row->Add(ui::Icon("Sprite/ui/star", isCrowded ? theme.iconTiny : theme.compactHeight));
    }
    rows.SetActive(count > 0);
}

} // namespace

void TournamentSelectMagusDialog::Show(int roundId, int servantId, std::function<void()> onJoin) {
    SetTitle(TournamentManager::GetRoundText(roundId));
    SetClosable();
    _icon = Make<ServantSelectButton>(leaderSide);
    AddContent(_icon->Interactable(false).AlignX(Align::Center), _teamTitle = ui::Label(theme.title).Ink(theme.gold),
               _descriptionText = ui::Message());
    _icon->SetServantImages(ServantMasterManager::Instance().Get(servantId));
    // The button serves as a picture here, without its attribute mark and caption.
    _icon->attributeImage->SetActive(false);
    _icon->text->SetActive(false);
    _teamTitle->SetText(TournamentManager::GetTeamText(servantId));
    _descriptionText->SetText(Text("UI_TOURNAMENT_ENTRY_CONFIRM", TournamentManager::GetRoundText(roundId)));
    AddCancelButton();
    AddButton(Text("UI_TOURNAMENT_JOIN"));
    MenuDialog::Show([onJoin](int pressed) {
        if (pressed == ok) onJoin();
    });
}

void TournamentStatusDialog::Show(int tournamentId, int roundId, const std::vector<Bracket::Match>& matches) {
    SetTitle(TournamentManager::GetRoundText(roundId));
    SetClosable();
    for (const Bracket::Match& match : matches) {
        TournamentVsView::Remarks remarks;
        // With equal scores both remarks stay empty. With 300 against 500 the pair is swapped, so
        // the left side reads as inferior.
        if (match.score1 != match.score2)
            remarks = {Text("UI_TOURNAMENT_SUPERIORITY"), Text("UI_TOURNAMENT_INFERIORITY")};
        if (match.score1 < match.score2) std::swap(remarks.left, remarks.right);
        // player1 is passed where the round result passes the player's own block, so the left
        // remark is player1's.
        Content().Add(Make<TournamentVsView>()).SetMatch(tournamentId, match, match.player1, false, remarks);
    }
    MenuDialog::Show();
}

// The match and time bonuses are worked out once, on opening; the other two follow the steppers.
// `bonus` holds references to the master row and the record, so both must outlive the dialog.
void TournamentPrepareDialog::Show(int magicCount, int boosterLimit, int boostersHeld, int baseDps,
                                   std::function<void(int, int)> onOk) {
    _maxMagic = magicCount;
    _maxBooster = std::min(boosterLimit, boostersHeld);
    const Sprite flask =
        AssetBundleCache::Instance().LoadMaterialIcon(fmt::format("material_{}", MaterialManager::MATRIAL_BOOSTER_ID));
    // The time bonus of a trailing side grows faster, so it goes by another name.
    const char* timeBonusKey =
        bonus.IsSuperiority() ? "UI_TOURNAMENT_PREPARE_TIME_BONUS" : "UI_TOURNAMENT_PREPARE_INFERIORITY_BONUS";

    SetTitle(Text("UI_TOURNAMENT_PREPARE_TITLE"));
    SetClosable();
    _magicContainer = Make<MagicIcons>(smallOrbSide);
    AddContent(
        StepperCard("magic", Text("UI_TOURNAMENT_MAGIC"), *_magicContainer, _magicMinus, _magicCount, _magicPlus,
                    &TournamentPrepareDialog::StepPower),
        StepperCard(
            "booster", Text("UI_TOURNAMENT_BOOSTER"),
            ui::Row(ui::Icon(flask, theme.iconSmall), _boosterCurrent = ui::Label(theme.heading)).Gap(theme.gapSmall),
            _boosterMinus, _boosterCount, _boosterPlus, &TournamentPrepareDialog::StepBooster),
        ui::Inset(_dpsValue = ui::KeyValue(Text("UI_TOURNAMENT_PREPARE_DPS")),
                  _matchBonus = ui::KeyValue(Text("UI_TOURNAMENT_PREPARE_MATCH_BONUS")),
                  _timeBonus = ui::KeyValue(Text(timeBonusKey)),
                  _magicBonus = ui::KeyValue(Text("UI_TOURNAMENT_PREPARE_MAGIC_BONUS")),
                  _boosterBonus = ui::KeyValue(Text("UI_TOURNAMENT_PREPARE_BOOSTER_BONUS"))));
    _magicContainer->SetCount(magicCount);
    _boosterCurrent->SetText(CountText(boostersHeld));
    _dpsValue->SetValue(Text("UI_NUM_COUNT", NumStringConverter::NumConvertToDispString(baseDps)));
    _matchBonus->SetValue(RateText(bonus.CalculateTeamMatchBonusRate()));
    _timeBonus->SetValue(RateText(bonus.CalculateTimeBonusRate()));
    AddCancelButton();
    AddButton(Text("UI_TOURNAMENT_PREPARE_START"));
    // Needs the handles that were assigned in the arguments of AddContent.
    UpdateUI();
    // The counts are read when the button is pressed, not when the dialog opens.
    MenuDialog::Show([this, onOk](int pressed) {
        if (pressed == ok) onOk(_consumePower, _consumeBooster);
    });
}

// `minus`, `count` and `plus` are the caller's handles, filled in here for UpdateUI to use. A
// button is named from `id` and its sign, so "magic" and "plus" give "magic_plus".
Widget& TournamentPrepareDialog::StepperCard(const std::string& id, std::string heading, Widget& stock,
                                             Handle<Button>& minus, Handle<Label>& count, Handle<Button>& plus,
                                             void (TournamentPrepareDialog::*step)(int)) {
    const auto button = [&](const std::string& sign, int by) -> Button& {
        // The handler outlives this call, so it copies `step` and `by`; references to them would
        // dangle.
        return ui::IconButton("Sprite/ui/" + sign).Named(fmt::format("{}_{}", id, sign)).OnClick([this, step, by] {
            (this->*step)(by);
            UpdateUI();
        });
    };
    return ui::Card(ui::Row(ui::Lines(ui::Label(std::move(heading), theme.heading), stock).Grow(),
                            minus = button("minus", -1), count = ui::Label(theme.title).Width(theme.icon),
                            plus = button("plus", 1)));
}

void TournamentPrepareDialog::StepPower(int step) {
    // The lower bound is applied last, so the count is 1 even when `_maxMagic` is 0, an order of
    // bounds that std::clamp does not accept.
    _consumePower = std::max(std::min(_consumePower + step, _maxMagic), 1);
}

void TournamentPrepareDialog::StepBooster(int step) {
    _consumeBooster = std::max(std::min(_consumeBooster + step, _maxBooster), 0);
}

void TournamentPrepareDialog::UpdateUI() {
    _magicMinus->visible = _consumePower != 1;
    // With a maximum of 5, a count of 1 shows only the plus, 3 shows both and 5 only the minus. At
    // the lowest count the plus stays even if the maximum is 1; pressing it then changes nothing,
    // as StepPower holds the count.
    _magicPlus->visible = _consumePower == 1 || _consumePower < _maxMagic;
    _boosterMinus->visible = _consumeBooster > 0;
    _boosterPlus->visible = _consumeBooster == 0 || _consumeBooster < _maxBooster;
    _magicCount->SetText(CountText(_consumePower));
    _boosterCount->SetText(CountText(_consumeBooster));
    _magicBonus->SetValue(RateText(bonus.CalculateMagicBonusRate(_consumePower)));
    _boosterBonus->SetValue(RateText(bonus.CalculateBoosterBonusRate(_consumeBooster)));
}

// The remarks and the name in the message all come from GetWinner, so they agree. The left remark
// belongs to `myTeamId`, and the message names the winner even when that is the other side.
void TournamentRoundResultDialog::Show(int tournamentId, int myTeamId, const Bracket::Match& match,
                                       std::function<void()> callback) {
    const bool hasWon = match.GetWinner() == myTeamId;
    const int winnerId =
        TournamentBlockMasterManager::Instance().GetByTournament(tournamentId, match.GetWinner()).servant_id;
    SetTitle(TournamentManager::GetRoundText(match.roundId));
    AddContent(_vsView = Make<TournamentVsView>(theme.display), _teamText = ui::Message());
    _vsView->SetMatch(tournamentId, match, myTeamId, true, {hasWon ? "WIN" : "LOSE", hasWon ? "LOSE" : "WIN"});
    _teamText->SetText(Text("UI_TOURNAMENT_ROUND_RESULT_WIN", StringMasterManager::GetServantName(winnerId)));
    AddButton(Text("UI_BUTTON_OK"));
    MenuDialog::Show([callback](int) { callback(); });
}

// AddStockIcons fills `_container` after it has joined the dialog, and hides it when the count is
// 0.
void TournamentBattleResultDialog::Show(int servantId, std::string score, int stockCount,
                                        std::function<void()> callback) {
    SetTitle(Text("UI_TOURNAMENT_BATTLE_RESULT"));
    AddContent(_sdParent = Make<SdCharacterIcon>(), _container = ui::Lines(),
               ui::Inset(ui::Note(Text("UI_TOURNAMENT_BATTLE_SCORE")), _score = ScoreLabel(std::move(score))));
    _sdParent->AddData(servantId, true);
    AddStockIcons(*_container, stockCount);
    _score->Ink(theme.gold);
    AddButton(Text("UI_BUTTON_OK"));
    MenuDialog::Show([callback](int) { callback(); });
}
