#pragma once

#include "economy/gacha/gacha_draw.h"
#include "engine/core/date_time.h"

/// The preview gacha's schedule, and the result that it keeps. It can be drawn once in each third of a month, and its
/// result can be seen again for an hour.
class CreditGacha {
public:
    static bool IsCreditGachaAvailable();
    /// The first midnight of a 1st, 11th or 21st after that date.
    static DateTime GetNearestCreditGachaRestoreDate(DateTime last);
    /// "3/21".
    static std::string GetCreditGachaNextAvailableDateString();
    static DateTime GetCreditGachaLastExecDate();
    static void SetCreditGachaLastExecDate();

    static void SaveCreditGachaResult(const GachaResults& results);
    /// Its duplicates go by what the player owns now. It ends at the first item that has left the pool.
    static GachaResults LoadCreditGachaResult();
    static bool IsCreditGachaBackUpAvailable();
    /// In seconds; negative once the hour is over.
    static double RemainingGachaBackupTime();

    /// Does nothing outside the debug mode.
    static void DebugResetCreditGachaLastExecDate();

protected:
    CreditGacha() = default;
};
