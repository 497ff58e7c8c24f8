#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/panels/panel_manager.h"
#include "engine/core/big_int.h"
#include "foundation/save/global_save_data_manager.h"

class MenuItemContainer;
class PlayerMenuPanel;

/// What the player buys with coins: attack levels, by hand or automatically, and skills. It also keeps the PLAYER
/// panel and the badge on its button. Prestige is the business of `PrestageManager` and `PrestageRecord`.
class PlayerStatusManager final : public PanelManager<PlayerStatusManager, PlayerMenuPanel> {
public:
    PlayerStatusManager();

    static BigInt GetCurrentPlayerStatusNum(PLAYER_STATUS_TYPE type);
    static BigInt GetPlayerStatusNumFromLv(PLAYER_STATUS_TYPE type, int lv);
    /// These four describe the step to the next level.
    static BigInt GetPlayerStatusUpNum(PLAYER_STATUS_TYPE type);
    static std::string GetPlayerStatusUpNumText(PLAYER_STATUS_TYPE type);
    static BigInt GetPlayerStatusLvUpPrice(PLAYER_STATUS_TYPE type);
    static bool IsPlayerStatusLimitBreak(PLAYER_STATUS_TYPE type);
    /// Always so outside the default dungeon.
    static bool IsPlayerStatusMaxLv(PLAYER_STATUS_TYPE type);

    static bool GetPlayerLvUpAutoState();
    static void SetPlayerLvUpAutoState(bool isOn);
    /// Notes that a pack with automatic level-up was bought, and switches that on.
    static void SetPlayerLvUpAutoPurchasedState();
    static std::string GetAutoLvUpButtonText();
    /// Buys as many attack levels as the coins allow, in one spend.
    void ExecAutoPlayerLvUp();

    // The panel's buttons. Each does nothing when the coins are too few.

    void OnPlayerStatusLvUpButtonClick(MenuItemContainer& row);
    void OnPlayerLvUpAutoButtonClick(std::string_view type);
    void OnNewSkillGetButtonClick(MenuItemContainer& row);
    void OnSkillLvUpButtonClick(MenuItemContainer& row);

    void UpdateMenuButtonMark();
    void DisableMenuButtonMark();

    static std::vector<std::string> DebugGetAllLvTextList();
    /// Buys the cheapest level of any type for as long as the coins last, and says what it did.
    static std::vector<std::string> DebugAutoLvUp();

private:
    void OnCreate() override;
    void OnStart() override { UpdateMenuButtonMark(); }

    void OnCoinsChanged();
    void OnSkillChosen(MenuItemContainer& row, int skillId);
    void CelebratePurchase(MenuItemContainer& row, std::string_view effect);

    Handle<Node> lvUpEffectObj;
};
