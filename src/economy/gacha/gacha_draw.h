#pragma once

#include <string>
#include <vector>

#include "economy/gacha/gacha_master.h"
#include "economy/gacha/gacha_pool_master.h"
#include "foundation/wallet/game_money.h"

struct GachaLvMaster;

/// What one pull gave.
struct GachaResultData {
    GachaItem Item() const { return gachaContentsMaster->Item(); }

    const GachaContentsMaster* gachaContentsMaster = nullptr;
    /// It was owned already, and paid the duplicate reward instead.
    bool isChangeDuplicateReward = false;
    int duplicateRewardNum = 0;
    GameMoney::TYPE duplicateRewardType = GameMoney::TYPE::GOD_BALL;
    bool isLvGuarantee = false;
    /// As the pull began; 0 for a gacha without levels.
    int gachaLv = 0;
};

using GachaResults = std::vector<GachaResultData>;

/// The rules of a draw. Each pull picks a kind and rarity by the gacha's rates, then one of the pool's items of that
/// kind and rarity. Guarantees narrow the rates, and a player who owns little is steered to servants and spared
/// duplicates.
class GachaDraw {
public:
    /// Duplicates are drawn again while the player owns fewer than these.
    static constexpr int SERVANT_ALLOW_DUPILICATE_HAVE_NUM = 4;
    static constexpr int ARTIFACT_ALLOW_DUPILICATE_HAVE_NUM = 2;
    /// Only servants come out while the player owns fewer than this.
    static constexpr int SERVANT_PRIORITY_MIN_HAVE_NUM = 3;

    /// Makes the button's pulls, grants them unless the gacha is the preview, and moves the level on. It charges
    /// nothing. An empty pool gives no results.
    static GachaResults ExecGacha(const GachaMaster& gacha, const GachaMenuMaster& button);

    static int GetGachaLv(int gachaId);
    static void IncrementGachaLv(int gachaId);
    static void ResetGachaLv(int gachaId);
    static std::string GetGachaLvSaveKey(int gachaId);

    /// The pulls that are still promised to be servants.
    static int GetGachaForceServantNum();
    static void IncrementGachaForceServantNum();
    static void DecrementGachaForceServantNum();

    /// The rates that a pull at that level draws from.
    static GachaRates GetGachaProvideRateListFromLvMaster(const GachaMaster& gacha, const GachaRates& rates,
                                                          const GachaLvMaster& level);
    /// An empty kind allows both. When no rate qualifies, all of them.
    static GachaRates GetGachaProvideRateListOverRarity(const GachaRates& rates, int minRarity, std::string_view kind);

    static int GetContentRarity(const GachaContentsMaster& entry) { return entry.Item().Rarity(); }
    static int GetDisplayRarity(const GachaDisplayMaster& pickup) { return pickup.Item().Rarity(); }
    static bool IsContainGachaContentsInBeforeResultList(const GachaContentsMaster& entry, const GachaResults& earlier);

protected:
    GachaDraw() = default;
};
