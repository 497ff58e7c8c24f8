/*
 * Turns the saved artifact deck into battle effects and keeps the panel and the menu mark in line
 * with it. A change to the deck is first written to the save, then `RefreshDeck` reads it back,
 * registers the effects and redraws the panel. `UpdateEquipArtifact` also fills
 * `equipArtifactUserDataList`, from which the menu mark is worked out, so the mark has to be
 * updated after it. The static methods read the save and the master tables, and need no manager in
 * the scene.
 */
#include "collection/artifact/artifact_manager.h"

#include <algorithm>

#include "app/dialogs/menu_dialog.h"
#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/widgets/marks.h"
#include "battle/status/status_manager.h"
#include "collection/artifact/artifact_detail_dialog.h"
#include "collection/artifact/artifact_panel.h"
#include "collection/deck/deck_data_manager.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "quests/log/log_manager.h"

namespace {

constexpr auto menuIndex = GlobalMenuManager::MENU_PANEL_INDEX::ARTIFACT;
constexpr auto effectSource = StatusEffect::FROM_TYPE::ARTIFACT;
constexpr std::string_view equipHintKey = "ARTIFACT_EQUIP_TUTO_FLAG_SAVE_KEY";
constexpr Seconds equipHintDelay = 0.5s;

void ShowEquipHintOnce() {
    if (SaveWrapper::GetBool(equipHintKey)) return;
    // Saved before the dialog opens, so a second call finds the flag and shows nothing.
    SaveWrapper::SetBool(equipHintKey, true);
    MenuDialog::SimpleShow(Text("SP_DIALOG_TUTO_ARTIFACT_EQUIPED"));
}

} // namespace

ArtifactManager::ArtifactManager() = default;

void ArtifactManager::OnCreate() {
    decks.InitCurrentDeckFrameNum();
    // Materials decide whether a level can be paid for, so the mark is worked out again when they
    // change. Until `OnStart` has registered the deck, the list behind the mark is empty and the
    // mark stays off.
    NotificationManager::Regist<OnMaterialChanged>(*this, [this](const auto&) { UpdateMenuButtonMark(); });
    if (GlobalMenuManager* bar = GlobalMenuManager::Existing()) bar->RegisterPanel(menuIndex, *this);
}

std::vector<UserEquipData> ArtifactManager::GetEquipDataList() {
    std::vector<UserEquipData> equipped;
    for (const int id : decks.GetCurrentIds()) {
        // Id 0 is an empty frame. A deck of 7, 0, 3 gives two entries, so a position in this list
        // is not a frame number.
        if (id != 0) equipped.push_back({"artifact", id, GetArtifactLv(id)});
    }
    return equipped;
}

int ArtifactManager::GetCurrentDeckOpenNum() {
    const int bestStage = GlobalSaveDataManager::GetDefaultDungeonMaxStage();
    return ArtifactFrameOpenMasterManager::Instance().GetCurrentDeckOpenNum(bestStage);
}

int ArtifactManager::GetNextDeckOpenStage() {
    const int bestStage = GlobalSaveDataManager::GetDefaultDungeonMaxStage();
    return ArtifactFrameOpenMasterManager::Instance().GetNextDeckOpenStage(bestStage);
}

bool ArtifactManager::IsMaxFrameNum() {
    // Compares the count saved for the current deck, not the best stage, so it is up to date only
    // after `OpenFrames` has run.
    return DeckDataManager::GetDeckMaxFrameNum(GetArtifactDeckName()) >=
           ArtifactFrameOpenMasterManager::Instance().GetMaxFrameNum();
}

void ArtifactManager::OpenFrames() {
    const std::string deck = GetArtifactDeckName();
    const int open = GetCurrentDeckOpenNum();
    // Writes only when the count differs. The test is for any difference, so a changed table can
    // lower the count as well as raise it.
    if (DeckDataManager::GetDeckMaxFrameNum(deck) != open) DeckDataManager::SetDeckMaxFrameNum(deck, open);
}

void ArtifactManager::ChangeDeck(int newDeckId) {
    // Comes first because the deck name used from here on is that of the current deck; otherwise
    // the frames and effects of the old deck would be refreshed.
    decks.SetCurrentDeckId(newDeckId);
    // Before the effects are read: a deck that was just copied onto has more in it than its old count shows.
    OpenFrames();
    RefreshDeck();
}

void ArtifactManager::Equip(int artifactId) {
    const int frameNo = DeckDataManager::GetMinNotSetFrameId(GetArtifactDeckName());
    // With a full deck the player gets the message and nothing is saved, refreshed or logged.
    if (frameNo == DeckDataManager::noFrame) return MenuDialog::SimpleShow(Text("UI_DIALOG_ARITFACT_CANT_EQUIP"));
    DeckDataManager::SetFrameSetId(GetArtifactDeckName(), frameNo, artifactId);
    RefreshDeck();
    After(equipHintDelay, ShowEquipHintOnce);
    LogManager::AddLog(LogManager::ARTIFACT_SET, 1);
}

void ArtifactManager::UnEquip(int artifactId) {
    const std::string deck = GetArtifactDeckName();
    // An artifact outside the deck has no frame to look up, so the call ends without a refresh.
    if (!DeckDataManager::IsIdAlreadySet(deck, artifactId)) return;
    DeckDataManager::ClearFrame(deck, DeckDataManager::GetFrameIdFromSetId(deck, artifactId));
    RefreshDeck();
}

void ArtifactManager::ExecAllUnEquip() {
    DeckDataManager::ClearAllFrame(GetArtifactDeckName());
    RefreshDeck();
}

void ArtifactManager::RefreshDeck() {
    // The effects go first, because the panel's damage figure is summed from the registered ones.
    // In the other order it would show the sum from before the change.
    UpdateEquipArtifact();
    UpdateMenuPanel();
}

void ArtifactManager::UpdateEquipArtifact() {
    StatusManager& status = StatusManager::Instance();
    // Clears all that artifacts have registered before adding anything, so that repeated calls do
    // not stack the same effects.
    status.RemoveAllEffectFromType(effectSource);
    equipArtifactUserDataList.clear();

    // Starts as all owned ids and loses those found in the deck, so that the rest is what lies in
    // storage. With 1, 2 and 3 owned and 2 in the deck, 2 registers its main and passive effects,
    // and 1 and 3 their passive ones.
    std::vector<int> inStorage = GetOwnedArtifactIds();
    for (const int id : decks.GetCurrentIds()) {
        if (id == 0) continue;
        // The reference holds until the next `emplace_back`, which may move the list, so it must
        // not be kept beyond this round.
        const UserArtifactData& artifact = equipArtifactUserDataList.emplace_back(GetUserArtifactData(id));
        // A copy, so that the passive effects appended below do not end up among the main effects
        // in the stored list.
        std::vector<EffectData> effects = artifact.effectDataList;
        // The count is 0 for an id that is not owned or has already come up in this deck; its
        // passive effects are then left out, so they cannot count twice.
        const bool isOwned = std::erase(inStorage, id) > 0;
        if (isOwned) std::ranges::copy(artifact.passiveEffectDataList, std::back_inserter(effects));
        status.AddEffectList(effectSource, id, effects);
    }
    for (const int id : inStorage) {
        const std::vector<EffectData> passives = GetUserArtifactData(id).passiveEffectDataList;
        if (!passives.empty()) status.AddEffectList(effectSource, id, passives);
    }
    UpdateMenuButtonMark();
}

int ArtifactManager::GetArtifactBallAddPerSum() {
    // Passive bonuses of this type count too, even from storage, since they are registered under
    // the same source.
    return StatusManager::Instance().GetEffectArgSumFromFromType(effectSource, EffectType::PLAYER_NORMAL_DAMAGE_ADD);
}

void ArtifactManager::UpdateMenuPanel() {
    // Must precede the redraw, because the panel decides by the saved count whether to show a
    // closed frame.
    OpenFrames();
    // A table may have lowered an artifact's highest level since it was reached.
    for (const UserEquipData& equipped : GetEquipDataList()) {
        const int maxLv = ArtifactMasterManager::Instance().Get(equipped.id).max_lv;
        if (equipped.lv > maxLv) SetArtifactLv(equipped.id, maxLv);
    }
    PanelManager::UpdateMenuPanel();
    LogManager::AddLog(LogManager::ARTIFACT_EQUIP_UPDATE, 1);
}

void ArtifactManager::UpdateMenuButtonMark() {
    if (GlobalMenuManager* bar = GlobalMenuManager::Existing()) {
        // Looks at equipped artifacts only. Their levels are those of the last
        // `UpdateEquipArtifact`, but the resources are asked for now, so a change of materials
        // needs no new registration.
        bar->Mark(menuIndex).SetOn(std::ranges::any_of(equipArtifactUserDataList, &UserArtifactData::IsCanLvUp));
    }
}

void ArtifactManager::ShowDetailDialogLookOnlyMode(int artifactId, bool isLvMax, std::string notice) {
    const int lv = isLvMax ? ArtifactMasterManager::Instance().Get(artifactId).max_lv : 1;
    ArtifactDetailDialog::GetDetailDialog(artifactId, SelectMenuMode::LOOK_ONLY, lv, std::move(notice)).Show();
}

void ArtifactManager::ShowDetailDialogTradeMode(int artifactId, int tradeCost, std::function<void(bool)> callback) {
    ArtifactDetailDialog::GetDetailDialog(artifactId, SelectMenuMode::TRADE)
        .ShowForTrade(tradeCost, std::move(callback));
}

void ArtifactManager::ShowDetailDialogOtherUserMode(int artifactId, int lv, SortingLayer sortingLayer,
                                                    int orderInLayer) {
    // The level should be above 0, since 0 would be replaced by the saved level or by 1.
    ArtifactDetailDialog::GetDetailDialog(artifactId, SelectMenuMode::OTHER_USER, lv)
        .ShowOnLayer(sortingLayer, orderInLayer);
}
