#pragma once

#include <map>
#include <optional>

#include "economy/gacha/gacha_draw.h"
#include "engine/core/date_time.h"

/// The pulls ever made, by gacha id.
struct GachaLog {
    void AddCount(int gachaId, int count) { execCount[gachaId] += count; }
    int GetCount(int gachaId) const { return execCount.contains(gachaId) ? execCount.at(gachaId) : 0; }

    std::map<int, int> execCount;
    RECORD_FIELDS(execCount)
};

/// What a draw costs, and the records that are kept of it.
class GachaLedger {
public:
    static constexpr int CHAMPION_GACHA_COST_MATERIAL_ID = 54;
    static constexpr int BOUNTY_GACHA_COST_MATERIAL_ID = 55;
    static int GetChampionGachaCostMaterialId() { return CHAMPION_GACHA_COST_MATERIAL_ID; }
    static int GetBountyGachaCostMaterialId() { return BOUNTY_GACHA_COST_MATERIAL_ID; }

    /// A gacha that is neither free nor paid in a material costs crystals.
    static bool IsFreeKind(const GachaMaster& gacha);
    static std::optional<int> CostMaterialId(const GachaMaster& gacha);
    static bool IsHaveGachaCost(const GachaMaster& gacha, const GachaMenuMaster& button);
    static void UseGachaCost(const GachaMaster& gacha, const GachaMenuMaster& button);

    /// Tells the missions and the server, and adds to the history, the gacha's limit and the log.
    static void ExecAfterGachaLogSave(const GachaMaster& gacha, const GachaResults& results);
    static GachaLog GetLocalGachaLog();

    /// A gacha that was never drawn counts from when this is first asked.
    static DateTime GetLastExecDate(int gachaId);
    static void SetLastExecDate(int gachaId);
    static std::string GetLastExecDateSaveKey(int gachaId);

protected:
    GachaLedger() = default;
};
