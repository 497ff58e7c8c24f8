#pragma once

#include "battle/prestige/prestage_menu_dialog.h"
#include "engine/routines/routine.h"
#include "engine/scene/singleton_component.h"

/// Prestige, which players know as Rebirth: the run is given up for a lasting reward and begins anew. This offers it,
/// acts on the player's choice and carries it out; what it saves is in `PrestageRecord`.
class PrestageManager final : public SingletonComponent<PrestageManager> {
public:
    static GameMoney::TYPE GetPrestageRewardType();
    /// The stages to clear in this run before the next prestige.
    static int CurrentDungeonPrestageAvailableStage();
    /// Deep enough, and not cooling down.
    static bool IsCanPrestage();
    /// Wipes a dungeon's run: its stage, coins, levels, skills and playfield. An id of 0 is the current dungeon.
    static void ResetDungeonDataForPrestage(int dungeonId, int startStage);

    /// None of these does anything below the dungeon's own prestige stage.
    void ShowPrestageDialog();
    void ForceShowPrestageDialog() { ShowPrestageDialog(); }
    void OnPrestageButtonClick() { ShowPrestageDialog(); }

    /// Plays the ceremony, pays, wipes the run and leaves the scene. `returnLv` is the prestige level to start from.
    Routine ExecPrestage(GameMoney::TYPE rewardType, int amount, bool isDouble, int returnLv, int bonusCrystalNum);

private:
    void OnChoice(const PrestageOffer& offer, PrestageMenuDialog::RESULT_TYPE choice, int returnLv);
    Routine PlayPrestageAnimation();
    Routine LeaveScene();
};
