#pragma once

#include <functional>
#include <string>

#include "app/panels/panel_manager.h"
#include "quests/bounty/bounty_hunt.h"

class BountyPanel;

/// Bounties in the battle scene: their menu and their tile in the Labo, and the way into a battle and back. Both ways
/// reload the scene. What needs no scene is static, and comes from `BountyHunt`.
class BountyManager final : public PanelManager<BountyManager, BountyPanel>, public BountyHunt {
public:
    static constexpr const char* STAGE_STATE_FLAG_NAME = "BOUNTY_MENU";
    static constexpr const char* LABO_BUTTON_MARK_DISP_FLAG = "BOUNTY";
    static constexpr int EFFECT_SET_ID_FROM_BOUNTY = 1;

    BountyManager();

    void ShowMenuPanel() override;
    /// Meeting an event for the first time starts it afresh. While the one before is still to be settled, that comes
    /// first and the menu closes.
    void UpdateMenuPanel() override;
    void UpdateButtonMarkState();
    bool HideGachaDialog();

    /// Without stamina it offers to sell some instead.
    void OnBattleStartButtonClick(const BountyUserMasterData& enemy);
    /// From the stage loop.
    void OnBountyBattleWon(float defeatSec);
    void OnBountyBattleLose(const BigInt& remainHp, int battleSec);

    static void DebugDeleteCurrentData();
    static void DebugDeleteCurrentEnemyData();
    void DebugRecoverLife();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnResume() override { UpdateMenuPanel(); }

    /// The callback hears false when the enemy has expired, and nothing when the player thinks better of it.
    void TryBattleStart(const BountyUserMasterData& enemy, std::function<void(bool started)> callback);
    static void ExecStartBattle(const BountyUserMasterData& enemy);
};
