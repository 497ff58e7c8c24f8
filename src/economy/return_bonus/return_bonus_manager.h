#pragma once

#include "engine/core/big_int.h"
#include "engine/scene/singleton_component.h"

class AttentionBadge;
class Button;

/// Pays for time spent away. Coins and relics gather from the last claim up to a cap, and a button on the battle screen
/// shows while any are waiting. It needs the effect that unlocks it, and the default dungeon.
class ReturnBonusManager final : public SingletonComponent<ReturnBonusManager> {
public:
    enum class RESULT { NORMAL, DOUBLE, CANCEL };

    /// What a claim would pay, fixed when the dialog opens: spending crystals on it can raise the VIP rank, which works
    /// the bonus out anew.
    struct Offer {
        int coins = 0;
        BigInt moneyPerCoin;
        int relics = 0;
        /// Of the cap, from 0 to 1.
        float fill = 0;
        int doublePrice = 0;
    };

    void UpdateBonusState();
    void UpdateButtonState() { UpdateBonusState(); }
    void ShowMenuPanel();
    Offer MakeOffer() const;

    static double GetRemainSecToFull();
    static double GetPassedSecFromLastGetDate();
    static void UpdateLastGetDate();

    void DebugChargeReturnBonus();

private:
    void OnCreate() override;
    void OnStart() override { UpdateBonusState(); }
    void OnResume() override { UpdateBonusState(); }
    void Claim(const Offer& offer, RESULT result);

    int bonusCoinNum = 0;
    TaskHandle nextUpdate;
    Handle<Button> returnBonusButtonObj;
    /// Shows once the cap is reached.
    Handle<AttentionBadge> returnBonusButtonMarkObj;
};
