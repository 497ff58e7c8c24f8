/*
 * Shows the current deck in a bar and runs the menus that step, pick, rename, empty and copy
 * decks. Titles and copies go straight to the `DeckSet`, while switching and unequipping are left
 * to the owner's `Actions`. The constructor leaves the labels blank, so `UpdateDeckTitleText` has
 * to be called to fill them and again when the deck changes. The menus are routines that await a
 * dialog's answer, and 0 there means that nothing was chosen.
 */
#include "collection/deck/deck_bar.h"

#include "app/dialogs/button_menu_dialog.h"
#include "app/dialogs/input_canvas.h"

namespace {

constexpr int longestTitle = 16;

// The values are the button numbers, counted from 1, of the choices in `OnDeckEditButtonClick`.
// The two orders must change together.
enum EditChoice { Rename = 1, UnequipAll, Copy };

/// The titles of the decks in order, less one deck if it is named.
MenuDialog& DeckChooser(const DeckSet& decks, std::string heading, int leftOut = 0) {
    std::vector<std::string> titles;
    // Deck ids and button numbers both start at 1, so the dialog's answer can be used directly as
    // a deck id.
    for (int deckId = 1; deckId <= decks.GetMaxDeckNum(); ++deckId) titles.push_back(decks.GetDeckTitle(deckId));
    ButtonMenuDialog& dialog = ButtonScrollMenuDialog::CreateInstance().SetData(std::move(heading), titles, true);
    for (int number = 1; number <= dialog.TotalButtonCount(); ++number) {
        dialog.GetButton(number).GetInChildren<Label>()->Plain();
    }
    // `HideButton` counts from 0: leaving out deck 3 hides index 2, and the default 0 gives -1,
    // which is no button's index. The button is hidden rather than never made, so the later
    // numbers still match their decks.
    dialog.HideButton(leftOut - 1);
    return dialog;
}

/// Asks before one deck overwrites another. The titles are the player's own words, and so no markup.
MenuDialog& CopyQuestion(const std::string& from, const std::string& to) {
    MenuDialog& dialog = MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE);
    dialog.SetDataOkCancelDialog("", Text("UI_DIALOG_DECK_COPY_CONFIRM", from, to));
    dialog.Content().GetInChildren<Label>()->Plain();
    return dialog;
}

Button& StepButton(std::string_view picture) {
    return ui::IconButton(picture, theme.secondary).Compact();
}

} // namespace

DeckBar::DeckBar(DeckSet decks, Actions actions) : decks(decks), actions(std::move(actions)) {
    deckNoText = ui::Label(theme.number).Ink(theme.gold);
    deckText = ui::Label(theme.heading).Plain().Centered().Grow();
    Add(ui::Row(StepButton("Sprite/ui/arrow_left").Named("deck_minus").OnClick([this] { OnDeckMinusButtonClick(); }),
                ui::Button(theme.accent, deckNoText, deckText).Compact().Grow().Named("deck_list").OnClick([this] {
                    OnDeckNoChangeButtonClick();
                }),
                StepButton("Sprite/ui/arrow_right").Named("deck_plus").OnClick([this] { OnDeckPlusButtonClick(); }),
                ui::Button(Text("UI_BUTTON_DECK_EDIT")).Compact().Named("deck_edit").OnClick([this] {
                    OnDeckEditButtonClick();
                }))
            .Gap(theme.gapSmall));
}

void DeckBar::UpdateDeckTitleText() {
    deckText->SetText(decks.GetDeckTitle());
    deckNoText->SetText(std::to_string(decks.GetCurrentDeckId()));
}

// Wraps around at the end: with 5 decks, 5 is followed by 1. An id beyond the last deck also leads
// to 1.
void DeckBar::OnDeckPlusButtonClick() {
    const int deckId = decks.GetCurrentDeckId();
    actions.changeDeck(deckId >= decks.GetMaxDeckNum() ? 1 : deckId + 1);
}

// The mirror of the plus button: from deck 1 it goes to the last one.
void DeckBar::OnDeckMinusButtonClick() {
    const int deckId = decks.GetCurrentDeckId();
    actions.changeDeck(deckId <= 1 ? decks.GetMaxDeckNum() : deckId - 1);
}

Routine DeckBar::OnDeckNoChangeButtonClick() {
    const int deckId = co_await DeckChooser(decks, Text("UI_TITLE_DECK_CHOOSE")).Ask();
    if (deckId != 0) actions.changeDeck(deckId);
}

Routine DeckBar::OnDeckEditButtonClick() {
    const std::vector<std::string> choices = {Text("UI_BUTTON_DECK_NAME_CHANGE"), Text("UI_BUTTON_UNEQUIP_ALL"),
                                              Text("UI_BUTTON_DECK_COPY")};
    const int choice =
        co_await ButtonMenuDialog::CreateInstance().SetData(Text("UI_TITLE_DECK_EDIT"), choices, true).Ask();
    // An answer of 0 matches none of the choices, so closing the menu does nothing.
    if (choice == Rename) OnDeckNameChangeButtonClick();
    if (choice == UnequipAll) actions.unequipAll();
    if (choice == Copy) ExecDeckCopy();
}

void DeckBar::OnDeckNameChangeButtonClick() {
    Spawn<InputCanvas>()
        .SetDescText("")
        .SetCharacterLimit(longestTitle)
        .SetDefaultText(decks.GetDeckTitle())
        .SetEnterCallback(Guard([this](const std::string& title) {
            // An empty entry keeps the old title.
            if (title.empty()) return;
            decks.SetDeckTitle(DeckSet::current, title);
            // Renaming calls none of the owner's actions, so the bar refreshes its own label.
            UpdateDeckTitleText();
        }));
}

// Explains, asks for the target, asks for confirmation and only then copies. The answer to the
// explanation is ignored, so closing it leads on to the choice of target; leaving either later
// dialog ends the routine with nothing changed.
Routine DeckBar::ExecDeckCopy() {
    MenuDialog& explanation = MenuDialog::CreateInstance().SetData(Text("UI_DIALOG_DECK_COPY_DESC"));
    co_await explanation.Ask();
    // The current deck is left out, as it is the source of the copy.
    const int deckId = co_await DeckChooser(decks, Text("UI_TITLE_DECK_COPY_TO"), decks.GetCurrentDeckId()).Ask();
    if (deckId == 0) co_return;
    MenuDialog& question = CopyQuestion(decks.GetDeckTitle(), decks.GetDeckTitle(deckId));
    const int answer = co_await question.Ask();
    if (answer != MenuDialog::ok) co_return;
    decks.CopyCurrentDeckTo(deckId);
    // Switches to the target, so the player ends up on the deck that was just overwritten.
    actions.changeDeck(deckId);
}
