/*
 * Keeps a timed pass entirely in save keys, so each call works out afresh where the pass stands. A
 * purchase writes the active flag and the start date, then goes through the same state check that
 * other callers use. That check takes the pass's effect off, then ends a pass that has run out, or
 * puts the effect back and pays for the day. Ending a pass saves the moment, and a later purchase
 * measures its extra payment from there.
 */
#include "economy/pass/monthly_bonus.h"

#include <algorithm>

#include "app/analytics/analytics_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "economy/shop/iap_master.h"
#include "engine/core/clock.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "quests/log/log_manager.h"

namespace {

constexpr const char* activeKey = "MONTHLY_BONUS_PURCHASED_STATE_SAVE_KEY";
constexpr const char* startKey = "MONTHLY_BONUS_PURCHASED_DATE_SAVE_KEY";
constexpr const char* lastPaidKey = "MONTHLY_BONUS_LAST_GET_DATE_SAVE_KEY";
constexpr const char* endedKey = "MONTHLY_BONUS_REPURCHASE_BONUS_DATE_SAVE_KEY";
constexpr const char* countKey = "MONTHLY_BONUS_PURCHASE_COUNT_SAVE_KEY";
// Removal and registration must name the same source, or the effect registered earlier would not
// be the one taken off.
constexpr int effectSourceId = 1;

int RepurchaseBonus() {
    return ConstMasterManager::Instance().GetInt("MONTHLY_BONUS_REPURCHASE_BONUS_CRYSTAL");
}

/// The pass's dialogs all show its picture.
MenuDialog& PassDialog() {
    MenuDialog& dialog = MenuDialog::CreateInstance();
    dialog.AddHeader(ui::Image("Sprite/bonus/pass").AlignX(Align::Center));
    return dialog;
}

// The crystals are added before the dialog is queued, so the payment does not wait for the player
// to see or close it.
void Pay(int crystals, std::string_view titleKey, std::string_view bodyKey) {
    GameMoney::Add(crystals, GameMoney::TYPE::IAP_ITEM);
    PassDialog().SetData(Text(titleKey), Text(bodyKey, crystals), false).ShowInTurn();
}

} // namespace

// The flag and the start date must be saved before the check, which reads both: without the flag
// it would stop early and pay nothing. With a fresh start it cannot end the pass, so the saved end
// date still belongs to the earlier pass when the extra payment is decided.
void MonthlyBonus::PurchaseMonthlyBonus() {
    SetMonthlyBonusPurchaseState(true);
    SetMonthlyBonusPurchasedDateNow();
    IncrementMonthlyBonusPurchaeCount();
    CheckMonthlyBonusState(true);
    if (IsEnableMonthlyRepurchaseBonus()) {
        Pay(RepurchaseBonus(), "DIALOG_MONTHLY_REPURCHASE_BONUS_TITLE", "DIALOG_MONTHLY_REPURCHASE_BONUS_BODY");
    }
    LogManager::AddLog(LogManager::MONTHLY_PURCHAE, 1);
    AnalyticsManager::SendEvent("purchase_monthly_bonus", "purchase_count",
                                std::to_string(GetMonthlyBonusPurchaseCount()));
}

bool MonthlyBonus::CheckMonthlyBonusState(bool mayShowDialog) {
    StatusManager& status = StatusManager::Instance();
    // This comes before every return, so an inactive or ended pass is left without the effect and
    // a running one has it registered anew.
    status.RemoveEffect(StatusEffect::FROM_TYPE::MONTH_BONUS, effectSourceId);
    if (!GetMonthlyBonusPurchaseState()) return false;
    // A call that may not show a dialog skips the ending, so a pass that has run out keeps its
    // effect until a call that may.
    if (mayShowDialog && GetMonthlyBonusRemainSec() <= 0) {
        End();
        return true;
    }
    const int effectId = IAPMasterManager::Instance().GetMonthMaster().iap_type_arg;
    status.AddEffectList(StatusEffect::FROM_TYPE::MONTH_BONUS, effectSourceId,
                         EffectMasterManager::Instance().GetEffectDataList(effectId, 1));
    return mayShowDialog && PayTheDay();
}

// The last payment day is reset with the flag, so that the next pass does not inherit it. The end
// date saved here starts the time limit on the extra payment.
void MonthlyBonus::End() {
    SetMonthlyBonusPurchaseState(false);
    ResetMonthlyBonusLastGetDate();
    SetMonthlyRepurchaseBonusDateNow();
    PassDialog()
        .SetData(Text("DIALOG_MONTHLY_BONUS_LIMIT_TITLE"), Text("DIALOG_MONTHLY_BONUS_LIMIT_BODY", RepurchaseBonus()),
                 {Text("UI_BUTTON_GO_SHOP")}, true)
        .ShowInTurn([](int pressed) {
            // The menu bar ignores presses until the dialog has gone.
            GlobalMenuManager& menu = GlobalMenuManager::Instance();
            if (pressed == 1) menu.After(0.1s, [&menu] { menu.ForceShowMenu("SHOP"); });
        });
}

bool MonthlyBonus::PayTheDay() {
    // Calendar days count, not 24 hours: after a payment at 23:50 the next is due from 00:00. A
    // clock set back to an earlier day pays nothing, and missed days are not made up.
    if (Clock::Instance().Now().Date() <= GetMonthlyBonusLastGetDate().Date()) return false;
    SetMonthlyBonusLastGetDateNow();
    Pay(ConstMasterManager::Instance().GetInt("MONTHLY_BONUS_DAILY_CRYSTAL"), "DIALOG_MONTHLY_BONUS_TITLE",
        "DIALOG_MONTHLY_BONUS_BODY");
    return true;
}

bool MonthlyBonus::GetMonthlyBonusPurchaseState() {
    return SaveWrapper::GetBool(activeKey);
}

void MonthlyBonus::SetMonthlyBonusPurchaseState(bool isActive) {
    SaveWrapper::SetBool(activeKey, isActive);
}

DateTime MonthlyBonus::GetMonthlyBonusPurchasedDate() {
    return SaveWrapper::GetDate(startKey);
}

void MonthlyBonus::SetMonthlyBonusPurchasedDateNow() {
    SaveWrapper::SetDateNow(startKey);
}

double MonthlyBonus::GetMonthlyBonusRemainSec() {
    if (!GetMonthlyBonusPurchaseState()) return 0;
    // Bought 10 days ago, the pass has 20 days left, or 1728000 seconds. Past the end the result
    // stays at 0, the value that the state check takes as run out.
    return std::max(0.0, (GetMonthlyBonusPurchasedDate() + length - Clock::Instance().Now()).count());
}

DateTime MonthlyBonus::GetMonthlyBonusLastGetDate() {
    return SaveWrapper::GetDate(lastPaidKey);
}

void MonthlyBonus::SetMonthlyBonusLastGetDateNow() {
    SaveWrapper::SetDateNow(lastPaidKey);
}

void MonthlyBonus::ResetMonthlyBonusLastGetDate() {
    SaveWrapper::ResetDate(lastPaidKey);
}

DateTime MonthlyBonus::GetMonthlyRepurchaseBonusDate() {
    return SaveWrapper::GetDate(endedKey, /*fillWithNow=*/true);
}

void MonthlyBonus::SetMonthlyRepurchaseBonusDateNow() {
    SaveWrapper::SetDateNow(endedKey);
}

double MonthlyBonus::GetMonthlyRepurchaseBonusRemainSec() {
    // Six hours after the end, 18 hours or 64800 seconds are left; after 30 hours the result is
    // -21600.
    return (GetMonthlyRepurchaseBonusDate().AddDays(1) - Clock::Instance().Now()).count();
}

int MonthlyBonus::GetMonthlyBonusPurchaseCount() {
    return SaveWrapper::GetInt(countKey);
}

void MonthlyBonus::IncrementMonthlyBonusPurchaeCount() {
    SaveWrapper::IncrementInt(countKey);
}

void MonthlyBonus::DebugExpireMonthlyBonus() {
    // The active flag stays set, because the state check ends only a pass that is still marked
    // active.
    if (Define::DEBUG_MODE()) SaveWrapper::ResetDate(startKey);
}
