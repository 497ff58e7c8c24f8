#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/panels/panel_manager.h"
#include "collection/deck/user_equip_data.h"
#include "collection/detail/select_menu_mode.h"
#include "collection/servant/servant_deck.h"
#include "collection/servant/servant_list.h"
#include "collection/servant/servant_roster.h"

class ServantPanel;
class ServantStage;

/// The servants in the battle scene: it keeps the stage, the SERVANT panel and the menu's mark in step with the saved
/// deck. What needs no scene is static, and comes from `ServantRoster` (owning, granting, levelling), `ServantLists`
/// and `ServantDeck`. Servants are shown with servant_select_button.h and servant_looks.h.
class ServantManager final : public PanelManager<ServantManager, ServantPanel>,
                             public ServantRoster,
                             public ServantLists,
                             public ServantDeck {
public:
    ServantManager();

    // Changing the deck. Each places it anew and refreshes the panel.

    void ChangeDeck(int newDeckId);
    void UnEquip(int servantId);
    void ExecAllUnEquip();
    /// Fills the deck with the first servants of that list.
    void ExecAutomaticKnitting(const SortFilterOptions& option);
    /// After a servant's level or skills have changed.
    void RefreshDeck();

    /// Has the player pick a frame of the open panel for the servant.
    void StartServantSetMode(int servantId);
    /// What picking one does.
    void SetServantToFrame(int servantId, int frameNo);
    /// Whether the player has ever done that.
    static bool HasPlacedByHand();

    // The stage.

    void UpdateStageServant() { UpdateStageServantFromId(decks.GetCurrentIds()); }
    void UpdateStageServantFromId(const std::vector<int>& ids);
    void ResetStageServant();
    void ExecAllServantAttack();
    /// Deals random servants onto the stage, one a second. The saved deck stays as it is.
    Routine ExecServantShuffle(std::function<void()> callback = {});
    /// The servants of the current deck, or of the dealt one while the shuffle is on.
    std::vector<UserEquipData> GetEquipDataList() const;

    /// Asks first if a battle under these effects would stop some of the placed servants; the callback hears whether
    /// to go on.
    void ConfirmServantDeckStateFromEffectDataList(std::span<const EffectData> effects,
                                                   std::function<void(bool go)> resultCallback);
    /// How many placed servants meet the condition, or fail it. Both are 0 for one that is not about servants.
    int GetConditionServantInDeckCount(EffectCondition condition, int typeArg) const;
    int GetExceptConditionServantInDeckCount(EffectCondition condition, int typeArg) const;

    // The menus.

    void UpdateMenuPanel() override;
    void UpdateMenuButtonMark();
    /// The panel's press on a frame or a row.
    void OnServantSelectButtonClick(int servantId, SelectMenuMode selectMenuMode);
    /// At its highest level, or at the first.
    static void ShowDetailDialogLookOnlyMode(int servantId, bool isLvMax, std::string notice = {});
    /// The callback hears whether the player wants to trade; it is for the caller to spend and grant.
    static void ShowDetailDialogTradeMode(int servantId, int tradeCost, std::function<void(bool)> callback);
    static void ShowDetailDialogOtherUserMode(int servantId, int lv, SortingLayer sortingLayer, int orderInLayer = 0);
    /// After a level-up: offers the story that this level opens, if any.
    void CheckCharacterStory(int servantId);

private:
    void OnCreate() override;
    void OnStart() override;

    int CountPlaced(EffectCondition condition, int typeArg, bool meets) const;
    int CountStopped(std::span<const EffectData> effects) const;
    Routine OfferCharacterStory(const ServantMaster* servant, std::size_t index);

    Handle<ServantStage> stage;
    std::vector<UserServantData> stageServantUserDataList;
    std::vector<int> shuffleDeckSetIdList;
};
