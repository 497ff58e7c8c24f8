/*
 * Works out from one saved date whether the gacha can be drawn again and how long its last result
 * can still be viewed. A result is stored as plain ids and rebuilt against the current master
 * tables, so the rows it points to are looked up afresh. SetCreditGachaLastExecDate has to
 * accompany a saved result, because the hour is counted from that date.
 */
#include "economy/gacha/credit_gacha.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "foundation/net/define.h"
#include "foundation/save/local_data.h"

namespace {

constexpr const char* lastExecKey = "CREDIT_GACHA_LAST_EXEC_DATE_DAVE_KEY";
constexpr const char* resultKey = "CREDIT_GACHA_LASTRESULT";
constexpr Seconds backupWindow = 1h;

struct MSGPGachaResult {
    int contentsId = 0;
    std::string type;
    int gachaLv = 0;
    bool isGuaranteed = false;
    RECORD_FIELDS(contentsId, type, gachaLv, isGuaranteed)
};

struct CreditGachaResult {
    std::vector<MSGPGachaResult> gachaResult;
    int gachaContentId = 0;
    RECORD_FIELDS(gachaResult, gachaContentId)
};

} // namespace

bool CreditGacha::IsCreditGachaAvailable() {
    return Clock::Instance().Now() >= GetNearestCreditGachaRestoreDate(GetCreditGachaLastExecDate());
}

DateTime CreditGacha::GetNearestCreditGachaRestoreDate(DateTime last) {
    // A draw on the 10th leads to the 11th, one on the 11th to the 21st, and one from the 21st on
    // falls through to the next month.
    for (const int restoreDay : {11, 21}) {
        if (last.Day() < restoreDay) return {last.Year(), last.Month(), restoreDay};
    }
    // Counting from the 1st keeps the step clear of short months and turns December into January
    // 1st.
    return DateTime(last.Year(), last.Month(), 1).AddMonths(1);
}

std::string CreditGacha::GetCreditGachaNextAvailableDateString() {
    const DateTime next = GetNearestCreditGachaRestoreDate(GetCreditGachaLastExecDate());
    return fmt::format("{}/{}", next.Month(), next.Day());
}

DateTime CreditGacha::GetCreditGachaLastExecDate() {
    return SaveWrapper::GetDate(lastExecKey);
}

void CreditGacha::SetCreditGachaLastExecDate() {
    SaveWrapper::SetDateNow(lastExecKey);
}

void CreditGacha::SaveCreditGachaResult(const GachaResults& results) {
    CreditGachaResult saved;
    for (const GachaResultData& result : results) {
        const GachaContentsMaster& entry = *result.gachaContentsMaster;
        saved.gachaResult.push_back({entry.contents_id, entry.contents_type, result.gachaLv, result.isLvGuarantee});
        // The pulls of one draw share a pool, so the last id stands for them all.
        saved.gachaContentId = entry.gacha_contents_id;
    }
    LocalData::SaveToES2(saved, resultKey);
}

GachaResults CreditGacha::LoadCreditGachaResult() {
    const auto saved = LocalData::LoadFromEs2<CreditGachaResult>(resultKey);
    const GachaPool pool = GachaContentsMasterManager::Instance().GetListFromGachaContentsId(saved.gachaContentId);

    GachaResults results;
    for (const MSGPGachaResult& pull : saved.gachaResult) {
        const GachaItem item{pull.type, pull.contentsId};
        const auto entry = std::ranges::find(pool, item, &GachaContentsMaster::Item);
        if (entry == pool.end()) break;

        // The list holds just the pulls before this one, so the first copy of an item the player
        // lacks is not a duplicate and the second is.
        const bool isDuplicate =
            item.IsOwned() || GachaDraw::IsContainGachaContentsInBeforeResultList(**entry, results);
        results.push_back({.gachaContentsMaster = *entry,
                           .isChangeDuplicateReward = isDuplicate,
                           .duplicateRewardNum = isDuplicate ? item.AddDuplicate(1, true) : 0,
                           .isLvGuarantee = pull.isGuaranteed,
                           .gachaLv = pull.gachaLv});
    }
    return results;
}

bool CreditGacha::IsCreditGachaBackUpAvailable() {
    return SaveWrapper::HasKey(resultKey) && RemainingGachaBackupTime() > 0;
}

double CreditGacha::RemainingGachaBackupTime() {
    // A draw at 10:00 read at 10:45 leaves 900.
    return (GetCreditGachaLastExecDate() + backupWindow - Clock::Instance().Now()).count();
}

void CreditGacha::DebugResetCreditGachaLastExecDate() {
    if (Define::DEBUG_MODE()) SaveWrapper::DeleteKey(lastExecKey);
}
