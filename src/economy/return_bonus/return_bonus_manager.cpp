/*
 * Turns the time since the last claim into coins and relics and pays them out through a dialog.
 * UpdateBonusState is the hub: start, resume, its own timer, the opening of the dialog and a
 * finished claim all lead to it. It reads the accrual from the step table, keeps the coins in
 * bonusCoinNum and sets the button and its badge, so OnCreate has to make both first.
 * ShowMenuPanel freezes that count in an offer, holds the stage while the dialog is up, and hands
 * the same offer to Claim unless the player cancels.
 */
#include "economy/return_bonus/return_bonus_manager.h"

#include <algorithm>

#include "app/events/notification_manager.h"
#include "app/widgets/marks.h"
#include "battle/clock/stage_button_listener.h"
#include "battle/clock/stage_pause.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/field/pickups.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_side_bar.h"
#include "battle/status/status_manager.h"
#include "economy/return_bonus/return_bonus_dialog.h"
#include "economy/return_bonus/return_bonus_master.h"
#include "engine/core/number_text.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"

namespace {

constexpr const char* lastClaimKey = "LAST_RETURN_BONUS_GET_DATE_SAVE_KEY";
constexpr const char* pauseReason = "RETURN_BONUS_DIALOG";
constexpr const char* buttonName = "RETURN_BONUS";

bool IsOnOffer() {
    return Define::IS_RETURN_BONUS_AVAILABLE && StatusManager::Instance().GetStatus().isReturnBonusAvailable &&
           DungeonManager::Instance().IsCurrentDungeonDefault();
}

} // namespace

void ReturnBonusManager::OnCreate() {
    returnBonusButtonObj = StageSideBar::Instance()
                               .AddButton(buttonName, "Sprite/bonus/return_bonus", Text("UI_RETURN_BONUS_BUTTON"))
                               .With(returnBonusButtonMarkObj = ui::AttentionBadge())
                               .OnClick([] { StageButtonListener::OnButtonClick(buttonName); });
    NotificationManager::Regist<OnStageUIButtonClick>(*this, [this](const auto& click) {
        if (click.BUTTON_NAME == buttonName) ShowMenuPanel();
    });
}

void ReturnBonusManager::UpdateBonusState() {
    // Off offer, the button is hidden before any accrual is worked out, and bonusCoinNum keeps its
    // last value.
    if (!IsOnOffer()) return returnBonusButtonObj->SetActive(false);
    const auto [coins, remainSecToNextUpdate] =
        ReturnBonusMasterManager::Instance().Accrue(GetPassedSecFromLastGetDate());
    bonusCoinNum = coins;
    returnBonusButtonObj->SetActive(coins > 0);
    returnBonusButtonMarkObj->SetOn(remainSecToNextUpdate <= 0);
    // The old timer goes first, so that repeated calls leave one pending at most. It is set for
    // the first step, then for the last; the coins gathered in between are counted only when
    // something else calls this.
    nextUpdate.Stop();
    if (remainSecToNextUpdate > 0) nextUpdate = After(Seconds(remainSecToNextUpdate), [this] { UpdateBonusState(); });
}

ReturnBonusManager::Offer ReturnBonusManager::MakeOffer() const {
    const StatusManager& status = StatusManager::Instance();
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    const int total = ReturnBonusMasterManager::Instance().TotalCoins();
    // A table without coins gives 0 here instead of a division by zero.
    const float fill = total > 0 ? static_cast<float>(bonusCoinNum) / static_cast<float>(total) : 0;
    const float relicsWhenFull = constants.GetFloat("RETURN_BONUS_RELIC_RATE", 0.25f) *
                                 static_cast<float>(StageDataStore::GetMaxStagePrestageRewardBaseNum());
    // With a rate of 0.25 and a base of 80, a full bonus is worth 20 relics, so a fill of 0.5
    // passes 10 to the status. The floor of 1 means that even a tiny fill pays a relic.
    return {.coins = bonusCoinNum,
            .moneyPerCoin = status.GetReturnBonusMoneyPerCoin(StageManager::Instance().GetCurrentStageMoneyPerCoin()),
            .relics = std::max(1, status.GetReturnBonusRelic(SaturateToInt(fill * relicsWhenFull))),
            .fill = fill,
            .doublePrice = constants.GetInt("RETURN_BONUS_DOUBLE_CRYSTAL")};
}

void ReturnBonusManager::ShowMenuPanel() {
    // The count may date from the last timer or resume, so it is brought up to date before the
    // offer is fixed.
    UpdateBonusState();
    const Offer offer = MakeOffer();
    StagePause::Hold(pauseReason, StagePause::modal);
    Spawn<ReturnBonusDialog>(offer).Show([this, offer](RESULT result) {
        StagePause::Release(pauseReason);
        if (result != RESULT::CANCEL) Claim(offer, result);
    });
}

void ReturnBonusManager::Claim(const Offer& offer, RESULT result) {
    // The price is spent only for DOUBLE, and if that fails the claim still goes through at the
    // single amount. Doubling touches the coins alone, not the relics.
    const bool isDoubled = result == RESULT::DOUBLE && GameMoney::Use(offer.doublePrice, GameMoney::TYPE::IAP_ITEM);
    Coin::PayAndDrop(offer.coins * (isDoubled ? 2 : 1), offer.moneyPerCoin);
    PopManager::Instance().PopRewardObj(PopManager::REWARD_POP_OBJ_TYPE::RELIC, offer.relics);
    // The date must move before the refresh, or the refresh would count the coins just paid as
    // still waiting.
    UpdateLastGetDate();
    UpdateBonusState();
}

double ReturnBonusManager::GetRemainSecToFull() {
    return std::max(0.0, ReturnBonusMasterManager::Instance().SecToFull() - GetPassedSecFromLastGetDate());
}

double ReturnBonusManager::GetPassedSecFromLastGetDate() {
    return SaveWrapper::GetPassedSec(lastClaimKey, /*fillWithNow=*/true);
}

void ReturnBonusManager::UpdateLastGetDate() {
    SaveWrapper::SetDateNow(lastClaimKey);
}

void ReturnBonusManager::DebugChargeReturnBonus() {
    if (!Define::DEBUG_MODE()) return;
    SaveWrapper::ResetDate(lastClaimKey);
    UpdateBonusState();
}
