#pragma once

#include "engine/core/date_time.h"

/// The 30-day pass: crystals on each calendar day, and an effect for as long as it runs. All its state is in the save.
class MonthlyBonus final {
public:
    static constexpr Seconds length = 30 * 24h;

    MonthlyBonus() = delete;

    /// Starts the 30 days anew and pays the first. Within a day of the last pass's end it also pays a bonus.
    static void PurchaseMonthlyBonus();
    /// Registers the effect. If it may show a dialog, it also ends a pass that has run out, or pays the day's crystals.
    /// True when it showed one.
    static bool CheckMonthlyBonusState(bool mayShowDialog);

    static bool GetMonthlyBonusPurchaseState();
    static void SetMonthlyBonusPurchaseState(bool isActive);
    static DateTime GetMonthlyBonusPurchasedDate();
    static void SetMonthlyBonusPurchasedDateNow();
    static double GetMonthlyBonusRemainSec();

    static DateTime GetMonthlyBonusLastGetDate();
    static void SetMonthlyBonusLastGetDateNow();
    static void ResetMonthlyBonusLastGetDate();

    /// When the last pass ended; before any has, when this was first asked.
    static DateTime GetMonthlyRepurchaseBonusDate();
    static void SetMonthlyRepurchaseBonusDateNow();
    /// Negative once the offer is over.
    static double GetMonthlyRepurchaseBonusRemainSec();
    static bool IsEnableMonthlyRepurchaseBonus() { return GetMonthlyRepurchaseBonusRemainSec() > 0; }

    static int GetMonthlyBonusPurchaseCount();
    static void IncrementMonthlyBonusPurchaeCount();

    static void DebugExpireMonthlyBonus();

private:
    static void End();
    static bool PayTheDay();
};
