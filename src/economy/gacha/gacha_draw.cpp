/*
 * Draws a gacha's results and grants them pull by pull. NarrowRates picks the rule that applies, a
 * rate row is drawn by weight, the pool is cut to entries that fit it, and one entry is drawn by
 * weight. An unwelcome duplicate leads to a second draw among items the player lacks. Grant then
 * adds the item or its duplicate reward, and the saved level moves on. The order matters, because
 * a pull sees the roster, promises and level left by the one before.
 */
#include "economy/gacha/gacha_draw.h"

#include <fmt/format.h>

#include "collection/artifact/artifact_roster.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/servant_roster.h"
#include "economy/gacha/gacha_lv_master.h"
#include "foundation/chance/loot_box.h"
#include "foundation/save/save_wrapper.h"

namespace {

constexpr const char* forceServantKey = "GACHA_FORCE_SERVANT_GET_NUM_SAVE_KEY";

struct Pull {
    const GachaMaster& gacha;
    const GachaMenuMaster& button;
    /// It is one of those that the button guarantees.
    bool isGuarantee;
    // Null when this pull's level has no guarantee, and cleared for the second draw.
    const GachaLvMaster* level;
};

/// Null when nothing has any weight.
template <class Row>
const Row* PickWhenWeighted(const std::vector<const Row*>& rows) {
    return TotalWeight(rows) > 0 ? Utility::PickByWeight(rows) : nullptr;
}

/// Uses up a promised servant when that is the rule that applies.
GachaRates NarrowRates(const Pull& pull, const GachaRates& rates) {
    // The rules run from strongest to weakest: level, button, then the promised servant or small
    // roster. A level that leaves no rates falls through to the next rule.
    if (pull.level) {
        GachaRates allowed = GachaDraw::GetGachaProvideRateListFromLvMaster(pull.gacha, rates, *pull.level);
        if (!allowed.empty()) return allowed;
    }
    if (pull.isGuarantee && pull.button.guarantee_type == "rarity")
        return GachaDraw::GetGachaProvideRateListOverRarity(rates, pull.button.guarantee_arg, {});
    // A credit gacha leaves here, so a preview spends no promised servant and ignores how few the
    // player owns.
    if (pull.gacha.IsCredit()) return rates;

    if (GachaDraw::GetGachaForceServantNum() > 0) {
        GachaDraw::DecrementGachaForceServantNum();
    } else if (ServantRoster::GetUserServantDataCount() >= GachaDraw::SERVANT_PRIORITY_MIN_HAVE_NUM) {
        return rates;
    }
    return GachaDraw::GetGachaProvideRateListOverRarity(rates, 1, GachaItem::servant);
}

bool MeetsLevel(const Pull& pull, const GachaItem& item) {
    const GachaLvMaster* level = pull.level;
    if (!level || level->attribute_type.empty()) return true;
    // Pickups are tested before the servant check because an artifact can be a pickup too.
    if (level->AsksForPickup()) return GachaDisplayMasterManager::Instance().IsPickup(pull.gacha.gacha_id, item);
    if (!item.IsServant()) return false;
    if (level->AsksForAttribute()) return item.AsServant().attribute == level->attribute_id;
    return level->AsksForBattleType() && item.AsServant().battle_type == level->attribute_id;
}

/// The whole pool when nothing in it fits.
GachaPool GetGachaContentListFromProvideRateMaster(const Pull& pull, const GachaPool& pool,
                                                   const GachaProvideRateMaster* rate) {
    const GachaPool fitting = RowsWhere(pool, [&](const GachaContentsMaster& entry) {
        const GachaItem item = entry.Item();
        return rate && item.kind == rate->type && item.Rarity() == rate->rarity && MeetsLevel(pull, item);
    });
    return fitting.empty() ? pool : fitting;
}

GachaPool GetGachaContentListForceRarity(const GachaPool& pool, int rarity) {
    return RowsWhere(pool, [&](const GachaContentsMaster& entry) { return entry.Item().Rarity() == rarity; });
}

GachaPool GetGachaContentListExceptDuplicate(const GachaPool& pool) {
    return RowsWhere(
        pool, [](const GachaContentsMaster& entry) { return entry.Item().IsKnownKind() && !entry.Item().IsOwned(); });
}

// True asks for another draw. Below the set number of servants or artifacts an owned item is
// avoided; from that number on duplicates stand. An unknown kind is avoided whatever the roster.
bool IsForceExceptDuplicate(const GachaItem& item) {
    if (!item.IsKnownKind()) return true;
    if (!item.IsOwned()) return false;
    return item.IsServant()
               ? ServantRoster::GetUserServantDataCount() < GachaDraw::SERVANT_ALLOW_DUPILICATE_HAVE_NUM
               : ArtifactRoster::GetUserArtifactDataCount() < GachaDraw::ARTIFACT_ALLOW_DUPILICATE_HAVE_NUM;
}

// The pool must not be empty, since the first candidate is the answer when nothing has weight. The
// second draw sees just known items that are not owned, so it ends the recursion.
const GachaContentsMaster& GetGachaResultContent(Pull pull, const GachaPool& pool, const GachaRates& rates) {
    const GachaProvideRateMaster* rate = PickWhenWeighted(NarrowRates(pull, rates));
    const GachaPool candidates = GetGachaContentListFromProvideRateMaster(pull, pool, rate);
    const GachaContentsMaster* entry = PickWhenWeighted(candidates);
    if (!entry) return *candidates.front();
    if (!IsForceExceptDuplicate(entry->Item())) return *entry;

    const GachaPool others =
        GetGachaContentListExceptDuplicate(GetGachaContentListForceRarity(candidates, entry->Item().Rarity()));
    // With no unowned candidate of this rarity, the first pick stands.
    if (others.empty()) return *entry;
    pull.level = nullptr;
    return GetGachaResultContent(pull, others, rate ? GachaRates{rate} : GachaRates{});
}

/// A preview saves nothing, so it tells its own duplicates by the results before.
void Grant(GachaResultData& result, const GachaResults& earlier, bool isPreview) {
    const GachaItem item = result.Item();
    if (!item.IsKnownKind()) return;

    // A preview of an owned item that came up once before counts 1 + 1 = 2; a real draw goes by
    // ownership alone and counts 1.
    const int copiesInPreview =
        isPreview ? static_cast<int>(std::ranges::count(earlier, item, &GachaResultData::Item)) : 0;
    const int copy = copiesInPreview + (item.IsOwned() ? 1 : 0);
    if (copy > 0) {
        result.isChangeDuplicateReward = true;
        result.duplicateRewardNum = item.AddDuplicate(copy, isPreview);
    } else if (!isPreview) {
        item.Add();
    }
}

} // namespace

GachaResults GachaDraw::ExecGacha(const GachaMaster& gacha, const GachaMenuMaster& button) {
    const GachaPool pool = GachaContentsMasterManager::Instance().GetListFromGachaContentsId(button.gacha_contents_id);
    const GachaRates rates = GachaProvideRateMasterManager::Instance().GetList(gacha.gacha_provide_rate_id);
    const GachaLvMasterManager& levels = GachaLvMasterManager::Instance();

    GachaResults results;
    // An empty pool gives no results, which also meets GetGachaResultContent's need for a
    // non-empty one.
    for (int i = 0; i < button.gacha_count && !pool.empty(); ++i) {
        GachaResultData result;
        if (gacha.HasLevels()) {
            result.gachaLv = GetGachaLv(gacha.gacha_id);
            result.isLvGuarantee = levels.IsExistGuarantee(gacha.gacha_lv_id, result.gachaLv);
        }
        const GachaLvMaster* level = result.isLvGuarantee ? &levels.Get(gacha.gacha_lv_id, result.gachaLv) : nullptr;
        // The first guarantee_count pulls are the guaranteed ones: with 10 pulls and 1 guarantee,
        // that is pull 0. The reference leads to a master row, not into the local lists, so its
        // address outlives them.
        result.gachaContentsMaster =
            &GetGachaResultContent({gacha, button, i < button.guarantee_count, level}, pool, rates);
        // Grant comes before push_back, or a preview would count this pull as its own earlier
        // copy.
        Grant(result, results, gacha.IsCredit());
        results.push_back(result);

        if (!gacha.HasLevels()) continue;
        // With a top level of 10, pulls starting at 9 use levels 9, 10, 1 and 2.
        const bool isAtTop = result.gachaLv >= levels.GetMaxLv(gacha.gacha_lv_id);
        isAtTop ? ResetGachaLv(gacha.gacha_id) : IncrementGachaLv(gacha.gacha_id);
    }
    return results;
}

int GachaDraw::GetGachaLv(int gachaId) {
    // A stored 0 means that no level is set; levels start at 1, so this read can write.
    if (SaveWrapper::GetInt(GetGachaLvSaveKey(gachaId)) == 0) ResetGachaLv(gachaId);
    return SaveWrapper::GetInt(GetGachaLvSaveKey(gachaId));
}

void GachaDraw::IncrementGachaLv(int gachaId) {
    SaveWrapper::SetInt(GetGachaLvSaveKey(gachaId), GetGachaLv(gachaId) + 1);
}

void GachaDraw::ResetGachaLv(int gachaId) {
    SaveWrapper::SetInt(GetGachaLvSaveKey(gachaId), 1);
}

std::string GachaDraw::GetGachaLvSaveKey(int gachaId) {
    return fmt::format("GACHA_LV_SAVE_KEY{}", gachaId);
}

int GachaDraw::GetGachaForceServantNum() {
    return SaveWrapper::GetInt(forceServantKey);
}

void GachaDraw::IncrementGachaForceServantNum() {
    SaveWrapper::IncrementInt(forceServantKey);
}

void GachaDraw::DecrementGachaForceServantNum() {
    SaveWrapper::DecrementInt(forceServantKey);
}

GachaRates GachaDraw::GetGachaProvideRateListFromLvMaster(const GachaMaster& gacha, const GachaRates& rates,
                                                          const GachaLvMaster& level) {
    // This step falls back to all rates when none fit, while the pickup filter below can return an
    // empty list; NarrowRates tests for that.
    GachaRates allowed = GetGachaProvideRateListOverRarity(rates, level.min_rarity, level.contents_type);
    if (!level.AsksForPickup()) return allowed;

    const auto pickups = GachaDisplayMasterManager::Instance().GetList(gacha.gacha_id);
    return RowsWhere(allowed, [&](const GachaProvideRateMaster& rate) {
        return std::ranges::any_of(pickups, [&](const GachaDisplayMaster* pickup) {
            return pickup->display_type == rate.type && GetDisplayRarity(*pickup) == rate.rarity;
        });
    });
}

GachaRates GachaDraw::GetGachaProvideRateListOverRarity(const GachaRates& rates, int minRarity, std::string_view kind) {
    const GachaRates allowed = RowsWhere(rates, [&](const GachaProvideRateMaster& rate) {
        return rate.rarity >= minRarity && (kind.empty() || rate.type == kind);
    });
    // Rates of rarity 1, 2 and 3 with a minimum of 2 leave 2 and 3; a minimum of 5 leaves nothing,
    // so all three come back.
    return allowed.empty() ? rates : allowed;
}

bool GachaDraw::IsContainGachaContentsInBeforeResultList(const GachaContentsMaster& entry,
                                                         const GachaResults& earlier) {
    return std::ranges::count(earlier, entry.Item(), &GachaResultData::Item) > 0;
}
