/*
 * Lays out the artifact tab and fills it from the saved deck and the owned artifacts. The
 * constructor makes the header and two empty sections; `Refresh` then reads the deck once and
 * hands the same ids to both, so that an equipped artifact appears among the frames and not in
 * storage. Taps open the detail sheet, and the deck bar calls the manager, whose refresh brings
 * the changes back to this panel.
 */
#include "collection/artifact/artifact_panel.h"

#include <algorithm>

#include "collection/artifact/artifact_detail_dialog.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_select_button.h"
#include "collection/deck/deck_bar.h"

namespace {

// These numbers follow the order of the `AddSection` calls in the constructor, and must change
// with it.
constexpr int frameSection = 0;
constexpr int storageSection = 1;
constexpr int columns = 5;

void OpenOnTap(ArtifactSelectButton& button, SelectMenuMode mode) {
    // The id is copied out of the button at this point, so the button must have been given its
    // artifact before.
    button.OnClick([id = button.id, mode] { ArtifactDetailDialog::ShowOwnCopy(id, mode); });
}

} // namespace

ArtifactPanel::ArtifactPanel() : ScrollMenuPanelMulti(Text("UI_ARTIFACT_TITLE"), Form::Tab) {
    // The manager is looked up when an action runs, not when the panel is built.
    const DeckBar::Actions actions{.changeDeck = [](int deckId) { ArtifactManager::Instance().ChangeDeck(deckId); },
                                   .unequipAll = [] { ArtifactManager::Instance().ExecAllUnEquip(); }};
    AddHeader(deckBar = Make<DeckBar>(ArtifactManager::decks, actions),
              ui::Inset(ui::Row(ui::Icon("Sprite/resources_atlas/attack", theme.iconSmall),
                                ui::Label(Text("UI_ARTIFACT_DAMAGE"), theme.caption).Grow(),
                                damageText = ui::Label(theme.number).Ink(theme.gold).Named("damage"))));
    AddSection(Text("UI_ARTIFACT_IN_DECK"), columns).Named("deck");
    AddSection(Text("UI_ARTIFACT_OUT_DECK"), columns).Named("storage").EmptyText(Text("UI_ARTIFACT_NONE_SPARE"));
}

void ArtifactPanel::Refresh() {
    const std::vector<int> ids = ArtifactManager::decks.GetCurrentIds();
    deckBar->UpdateDeckTitleText();
    RefreshFrames(ids);
    RefreshStorage(ids);
    // Reads the registered effects, not the deck, so they must be up to date before the panel is
    // refreshed.
    damageText->SetText(Text("UI_PLUS_NUM_PER", ArtifactManager::GetArtifactBallAddPerSum()));
}

void ArtifactPanel::RefreshFrames(std::vector<int> ids) {
    // Adds one entry for the next closed frame, which is why the ids come as a copy: the caller
    // still needs the plain list for storage. A deck of 7 and 0 with frames left to open gives
    // three buttons: the artifact, a vacant frame and a closed one that tells its stage.
    if (!ArtifactManager::IsMaxFrameNum()) ids.push_back(SelectButton::none);
    Rows(frameSection).SetItems<ArtifactSelectButton>(ids, [](ArtifactSelectButton& button, int id) {
        if (id == SelectButton::none) return button.SetNotOpenState(ArtifactManager::GetNextDeckOpenStage());
        if (id == 0) return button.SetVacant();
        const UserArtifactData artifact = ArtifactManager::GetUserArtifactData(id);
        button.SetSelectButtonData(artifact, true);
        button.lvUpMarkObj->SetActive(artifact.IsCanLvUp());
        OpenOnTap(button, SelectMenuMode::IN_DECK);
    });
}

void ArtifactPanel::RefreshStorage(const std::vector<int>& equippedIds) {
    std::vector<UserArtifactData> stored = ArtifactManager::GetAllUserArtifactDataList();
    // Takes out what the deck holds and keeps the order by `sort_id` in which the roster returns
    // the rest.
    std::erase_if(stored, [&](const UserArtifactData& artifact) {
        return std::ranges::count(equippedIds, artifact.masterData->artifact_id) > 0;
    });
    Rows(storageSection).SetItems<ArtifactSelectButton>(stored, [](ArtifactSelectButton& button, const auto& artifact) {
        button.SetSelectButtonData(artifact);
        OpenOnTap(button, SelectMenuMode::OUT_DECK);
    });
}
