/*
 * Shows the current deck as a row of frames, with the owned servants outside that deck in a list
 * below. `Refresh` rebuilds both from `ServantManager` and the stored sort and filter options, and
 * presses are handed on to that manager. To place a servant, `StartServantSetMode` keeps its id in
 * `setModeSelectingId` and swaps the list for a copy of its button and a hint. While that id is
 * not 0, a pressed frame receives the servant instead of reporting its own. `WatchSetMode` ends
 * the display at the next release, but the id lasts until `Refresh` or `OnDisable` clears it.
 */
#include "collection/servant/servant_panel.h"

#include <algorithm>

#include "app/widgets/text_lines.h"
#include "collection/deck/deck_bar.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_select_button.h"
#include "collection/servant/servant_sort_filter_dialog.h"
#include "engine/input/input.h"
#include "engine/ui/list_view.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

using CallType = SortFilterOptions::CallType;

constexpr float frameSide = 76;
constexpr float frameRowHeight = 148;
constexpr int listColumns = 5;
/// Lets the tap that began the set mode pass.
constexpr Seconds setModeGrace = 0.1s;

ServantManager& Manager() {
    return ServantManager::Instance();
}

void OnAutomaticButton() {
    Spawn<ServantAutomaticKnittingDialog>([](const SortFilterOptions& option) {
        Manager().ExecAutomaticKnitting(option);
    }).Show();
}

// The callback ignores the options it is given, because `RefreshList` loads them again. Both must
// use `CallType::OutDeck`, or a choice made here would not reach the list.
void OpenSortFilterDialog(ServantSortFilterDialog::Mode mode) {
    ServantSortFilterDialog::Open(
        mode, [](const auto&) { Manager().UpdateMenuPanel(); }, CallType::OutDeck);
}

} // namespace

ServantPanel::ServantPanel() : MenuPanel(Text("UI_SERVANT_PANEL_TITLE"), Form::Tab) {
    deckBar = Make<DeckBar>(ServantManager::decks,
                            DeckBar::Actions{.changeDeck = [](int deckId) { Manager().ChangeDeck(deckId); },
                                             .unequipAll = [] { Manager().ExecAllUnEquip(); }});
    deckAllAttackNumText = ui::Label(theme.heading).Grow();
    Button& automatic = ui::Button(Text("UI_SERVANT_AUTOMATIC"), theme.primary).Compact().Named("automatic");
    AddHeader(deckBar, MakeFrames(),
              ui::Row(ui::Icon("Sprite/resources_atlas/attack", theme.iconSmall), deckAllAttackNumText,
                      automatic.OnClick(OnAutomaticButton)),
              ui::Divider(), MakeListHeading(), MakeList());
}

Widget& ServantPanel::MakeFrames() {
    // As tall with labels as without, so that the list stays put.
    Box& row = ui::Row().Equal().Gap(theme.gapTiny).AlignItems(Align::Start).Padding(0, theme.gapSmall);
    row.MinHeight(frameRowHeight);
    for (int frameNo = 0; frameNo < ServantManager::frameCount; ++frameNo) {
        auto& button = Make<ServantSelectButton>(frameSide);
        // `frameId` is the fixed place in the deck, while the button's `id` changes with the
        // servant shown and is 0 when the frame is vacant.
        button.frameId = frameNo;
        button.portrait->name = "frame_" + std::to_string(frameNo);
        // The handler reads the button when it is pressed, so it needs no renewal when
        // `RefreshFrames` puts another servant there.
        button.OnClick([this, &button] { OnInDeckButtonClick(button); });
        deckButtonList.emplace_back(row.Add(button));
    }
    return row.Named("deck");
}

Widget& ServantPanel::MakeListHeading() {
    return ui::Row(outDeckSelectScrollBoxTitleText = ui::Label(theme.heading).Grow(),
                   ui::Button(Text("SERVANT_SORT_TITLE")).Compact().Named("sort").OnClick(OnSortButton),
                   ui::Button(Text("SERVANT_FILTER_TITLE")).Compact().Named("filter").OnClick(OnFilterButton))
        .Gap(theme.gapSmall);
}

Widget& ServantPanel::MakeList() {
    // The list asks for a cell by index into `outDeckServants`, so that vector and the list's
    // count must change together. `at` throws on an index past the end.
    list = ui::List<ServantSelectButton>([this](ServantSelectButton& button, int index) {
        button.SetSelectButtonData(outDeckServants.at(static_cast<std::size_t>(index)));
        button.OnClick([&button] { OnOutDeckButtonClick(button); });
    });
    list->Columns(listColumns).Gap(theme.gapSmall).Named("reserve").Content().Padding(theme.gapSmall);
    emptyText = ui::EmptyNote();
    outDeckSelectScrollBox = ui::Stack(list, emptyText);
    // Starts hidden. It shares its place with the list, and `ShowSetMode` shows one or the other.
    selectModeScrollBox = ui::Column().JustifyItems(Justify::Center).Gap(theme.gapLarge).Active(false);
    return ui::Stack(outDeckSelectScrollBox, selectModeScrollBox).Background(theme.inset).Padding(theme.gapTiny).Grow();
}

void ServantPanel::Refresh() {
    // Drops a placement that is still pending, so the frames go back to reporting their own
    // servants.
    setModeSelectingId = 0;
    ShowSetMode(false);
    deckBar->UpdateDeckTitleText();
    RefreshFrames();
    RefreshList();
}

void ServantPanel::RefreshFrames() {
    std::vector<int> ids = ServantManager::decks.GetCurrentIds();
    // Gives every frame an id: a deck of 2 ids is filled up with zeros, which the loop shows as
    // vacant.
    ids.resize(deckButtonList.size());
    float attackPerSecond = 0;
    for (std::size_t frame = 0; frame < ids.size(); ++frame) {
        ServantSelectButton& button = *deckButtonList[frame];
        if (ids[frame] == 0) {
            button.SetVacant();
            continue;
        }
        const UserServantData servant = ServantManager::GetUserServant(ids[frame]);
        button.SetSelectButtonData(servant, true);
        // Must follow `SetSelectButtonData`, which switches the level-up mark off.
        button.SetSelectButtonLvUpState(servant);
        attackPerSecond += ServantManager::GetAttackPerSecondWithBonus(servant);
    }
    deckAllAttackNumText->SetText(
        Text("UI_SERVANT_DECK_ALL_ATTACK", NumStringConverter::NumConvertToDispString(attackPerSecond)));
}

void ServantPanel::RefreshList() {
    const std::vector<int> inDeck = ServantManager::decks.GetCurrentIds();
    // The options are loaded on each refresh, so a change made in the dialog shows at the next
    // one.
    outDeckServants = ServantManager::GetAllUserServantDataList(SortFilterOptions::Load(CallType::OutDeck));
    std::erase_if(outDeckServants, [&](const UserServantData& servant) {
        return std::ranges::count(inDeck, servant.masterData->servant_id) > 0;
    });
    // Set only after the servants in the deck are erased, so that each index the list asks for
    // exists.
    list->SetCount(static_cast<int>(outDeckServants.size()));

    emptyText->SetActive(outDeckServants.empty());
    if (!outDeckServants.empty()) return;
    // Tells the two reasons for an empty list apart. With 5 owned and 5 in the deck nobody is left
    // over; with 8 owned and 5 in the deck, the other 3 are hidden by the filter.
    const bool allAreInDeck = ServantManager::GetUserServantDataCount() <= ServantManager::GetCurrentDeckServantCount();
    emptyText->SetText(Text(allAreInDeck ? "UI_SERVANT_SUB_EMPTY" : "UI_SERVANT_SUB_FILTERED"));
}

void ServantPanel::OnSortButton() {
    OpenSortFilterDialog(ServantSortFilterDialog::Mode::Sort);
}

void ServantPanel::OnFilterButton() {
    OpenSortFilterDialog(ServantSortFilterDialog::Mode::Filter);
}

void ServantPanel::OnInDeckButtonClick(const ServantSelectButton& buttonObj) {
    // Checked first, because during a placement the press means the frame itself, even one whose
    // `id` is 0.
    if (setModeSelectingId != 0) return OnInDeckButtonClickInSetMode(buttonObj);
    Manager().OnServantSelectButtonClick(buttonObj.id, SelectMenuMode::IN_DECK);
}

void ServantPanel::OnInDeckButtonClickInSetMode(const ServantSelectButton& buttonObj) const {
    Manager().SetServantToFrame(setModeSelectingId, buttonObj.frameId);
}

void ServantPanel::OnOutDeckButtonClick(const ServantSelectButton& buttonObj) {
    Manager().OnServantSelectButtonClick(buttonObj.id, SelectMenuMode::OUT_DECK);
}

void ServantPanel::StartServantSetMode(int servantId) {
    setModeSelectingId = servantId;
    // Comes before the copy and the hint are added, since `ShowSetMode` destroys the children of
    // that box.
    ShowSetMode(true);
    list->ScrollToStart();
    auto& copy = Make<ServantSelectButton>();
    copy.SetSelectButtonData(ServantManager::GetUserServant(servantId));
    // The copy is for display only; a tap on it ends the mode as a tap elsewhere does.
    selectModeScrollBox->With(copy.Interactable(false).AlignX(Align::Center),
                              ui::Message(Text("UI_SERVANT_CHANGE_HINT")));
    WatchSetMode();
}

Routine ServantPanel::WatchSetMode() {
    co_await setModeGrace;
    co_await Until([] { return Input::Instance().WasReleased(); });
    // Restores the display but leaves `setModeSelectingId` alone, as the frame's click handler may
    // still need it.
    ShowSetMode(false);
    // A frame hears the same release, and until then must know what to place.
    co_await NextFrame();
    Manager().UpdateMenuPanel();
}

void ServantPanel::ShowSetMode(bool on) {
    outDeckSelectScrollBox->SetActive(!on);
    // Emptied in both directions, so repeated placements do not pile up copies and hints.
    selectModeScrollBox->Active(on).DestroyChildren();
    outDeckSelectScrollBoxTitleText->SetText(Text(on ? "UI_SERVANT_CHANGE" : "UI_SERVANT_SUB"));
    for (const Handle<ServantSelectButton>& button : deckButtonList) {
        // A vacant frame cannot be pressed, so it is unlocked for the placement by this call.
        // `RefreshFrames` makes it vacant again afterwards.
        if (on && button->id == 0) button->SetLocked();
        on ? button->StartShake() : button->StopShake();
    }
}
