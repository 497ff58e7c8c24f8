#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/panels/panel_manager.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/deck/deck_set.h"
#include "collection/deck/user_equip_data.h"
#include "collection/detail/select_menu_mode.h"

class ArtifactPanel;

/// The artifacts in the battle scene: it keeps their effects, the ARTIFACT panel and the menu's mark in step with the
/// saved deck. Owning, granting and levelling come from `ArtifactRoster`. Other screens show an artifact with
/// artifact_select_button.h.
class ArtifactManager final : public PanelManager<ArtifactManager, ArtifactPanel>, public ArtifactRoster {
public:
    /// The current deck's id, the number of decks and their titles.
    static constexpr DeckSet decks{{.currentDeckId = "ARTIFACT_CURRENT_DECK_ID_SAVE_KEY",
                                    .maxDeckAddNum = "ARTIFACT_MAX_DECK_ADD_NUM_SAVE_KEY",
                                    .deckTitle = "ARTIFACT_DECK_TITLE_SAVE_KEY",
                                    .deck = "ARTIFACT_DECK_"},
                                   4};

    ArtifactManager();

    static std::string GetArtifactDeckName(int deckId = DeckSet::current) { return decks.GetDeckName(deckId); }
    static std::string GetArtifactDeckTitle(int deckId) { return decks.GetDeckTitle(deckId); }
    static void SetArtifactDeckTitle(int deckId, std::string_view title) { decks.SetDeckTitle(deckId, title); }
    static std::vector<int> GetAllArtifactsInDeck() { return decks.GetAllIdsInDeck(); }
    static std::vector<UserEquipData> GetEquipDataList();

    /// Frames open with the best stage of the default dungeon.
    static int GetCurrentDeckOpenNum();
    static int GetNextDeckOpenStage();
    static bool IsMaxFrameNum();

    // Each of these registers the effects anew and refreshes the panel.

    void ChangeDeck(int newDeckId);
    /// Into the first empty frame; it tells the player when there is none.
    void Equip(int artifactId);
    void UnEquip(int artifactId);
    void ExecAllUnEquip();
    void RefreshDeck();

    /// Registers the passive effects of all that are owned, and the main effects of those in the deck.
    void UpdateEquipArtifact();
    /// The percent that artifacts add to the player's damage.
    static int GetArtifactBallAddPerSum();

    void UpdateMenuPanel() override;
    void UpdateMenuButtonMark();

    /// At its highest level, or at the first.
    static void ShowDetailDialogLookOnlyMode(int artifactId, bool isLvMax, std::string notice = {});
    /// The callback hears whether the player wants to trade; it is for the caller to spend and grant.
    static void ShowDetailDialogTradeMode(int artifactId, int tradeCost, std::function<void(bool)> callback);
    static void ShowDetailDialogOtherUserMode(int artifactId, int lv, SortingLayer sortingLayer, int orderInLayer = 0);

private:
    void OnCreate() override;
    void OnStart() override { UpdateEquipArtifact(); }

    static void OpenFrames();

    std::vector<UserArtifactData> equipArtifactUserDataList;
};
