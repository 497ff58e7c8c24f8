/*
 * Grants what a pack holds, by its type, and tells the player. OnPurchasedIAPItem picks the
 * branch: crystals, numbered packs and the VIP pack are paid here, while season and special packs
 * go through the resource table and the last two types through their own features. A special pack
 * may also carry a gacha draw, of which one at a time can wait in the user's title data. While one
 * waits, a further pack with a draw is refused with false before anything of it is granted.
 */
#include "economy/shop/pack_grants.h"

#include <array>

#include <fmt/format.h>

#include "app/ads/ad_manager.h"
#include "app/rewards/reward_menu_dialog.h"
#include "battle/player/player_status_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_manager.h"
#include "economy/crystal_roulette/crystal_roulette.h"
#include "economy/gacha/gacha_draw.h"
#include "economy/gacha/gacha_master.h"
#include "economy/pass/monthly_bonus.h"
#include "economy/shop/iap_master.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_master.h"
#include "foundation/master/const_master.h"
#include "foundation/save/save_wrapper.h"
#include "online/profile/user_title_data.h"
#include "quests/log/log_manager.h"

namespace {

constexpr int beginnerPackNumber = 1;
constexpr int perkPackCrystals = 1100;
constexpr int vipPackCrystals = 1300;
constexpr int extraDecks = 10;
/// Followed by the special pack's id.
constexpr const char* specialPackDateKey = "SPP_DATE";

/// A numbered pack that changes something for good.
struct Perk {
    int packNumber;
    // A plain function pointer, so that the table below can be constexpr; a lambda fits as long as
    // it captures nothing.
    void (*grant)();
    const char* noticeKey;
};

void AddDecks() {
    ServantManager::decks.AddMaxDeckNum(extraDecks);
    ArtifactManager::decks.AddMaxDeckNum(extraDecks);
}

constexpr std::array<Perk, 5> perks{{
    {11, AdManager::SetVideoSkipState, "IAP_VIDEOBREAK_PACK_RESULT_DIALOG"},
    {12, AdManager::SetInstSkipState, "IAP_INSTBREAK_PACK_RESULT_DIALOG"},
    {13, [] { AdManager::Instance().SetBannerSkipState(); }, "IAP_BANNERBREAK_PACK_RESULT_DIALOG"},
    {14, PlayerStatusManager::SetPlayerLvUpAutoPurchasedState, "IAP_AUTOLVUP_PACK_RESULT_DIALOG"},
    {15, AddDecks, "IAP_DECK_PACK_RESULT_DIALOG"},
}};

std::string DoneTitle(const std::string& titleKey) {
    return Text("UI_DIALOG_PURCHASE_DONE_TITLE", Text(titleKey));
}

/// Returns the dialog that tells of them, yet to be shown.
RewardMenuDialog& GrantCrystals(int count, std::string title = {}) {
    // The crystals are added at once, so they are the player's even if the caller's dialog is
    // never closed.
    GameMoney::Add(count, GameMoney::TYPE::IAP_ITEM);
    return RewardMenuDialog::CreateInstance()
        .SetTitleText(std::move(title))
        .AddRewardGameMoney(GameMoney::TYPE::IAP_ITEM, count);
}

void GrantBeginnerPack(const IAPMaster& pack) {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    const int relics = constants.GetInt("BEGINNER_PACK_RELIC_NUM", 0);
    const int materialId = constants.GetInt("BEGINNER_PACK_MATERIAL_ID", 0);
    const int materials = constants.GetInt("BEGINNER_PACK_MATERIAL_NUM", 0);
    // Everything is paid before the dialog is shown, and the dialog lists the same variables, so
    // what it says matches what was added.
    GameMoney::Add(relics, GameMoney::TYPE::RELIC);
    MaterialManager::AddMaterial(materialId, materials);
    GachaDraw::IncrementGachaForceServantNum();
    GrantCrystals(constants.GetInt("BEGINNER_PACK_CRYSTAL_NUM", 0), DoneTitle(pack.title_key))
        .AddRewardGameMoney(GameMoney::TYPE::RELIC, relics)
        .AddRewardMaterial(materialId, materials)
        .Show();
}

// The beginner pack has contents of its own. The perk packs share one crystal amount and differ in
// the perk, so pack 15 gives 1100 crystals and 10 more decks each for servants and artifacts. Any
// other number grants nothing.
void GrantNumberedPack(const IAPMaster& pack) {
    if (pack.iap_type_arg == beginnerPackNumber) return GrantBeginnerPack(pack);
    for (const Perk& perk : perks) {
        if (perk.packNumber != pack.iap_type_arg) continue;
        RewardMenuDialog& dialog = GrantCrystals(perkPackCrystals, DoneTitle(pack.title_key));
        perk.grant();
        // The notice is opened from the callback of the reward dialog, so the perk itself, granted
        // above, doesn't depend on it.
        dialog.Show([key = perk.noticeKey] { MenuDialog::SimpleShow(Text(key)); });
    }
}

void RecordSeasonPurchase(std::string_view dateKey) {
    SaveWrapper::SetDateNow(dateKey);
    LogManager::AddLog(LogManager::LOG_TYPE::SEASON_PACK_PURCHASE, 1);
}

bool IsGacha(int gachaId) {
    // The lookup hands back a row even for an id the table lacks, so a gacha_id of 0 in that row
    // is what marks the miss.
    return GachaMasterManager::Instance().Get(gachaId).gacha_id != 0;
}

} // namespace

// False means that a special pack was held back by a waiting draw; nothing was granted, and
// neither its date nor the shop panel is touched. Every other path returns true, even for a type
// that matches no branch.
bool PackGrants::OnPurchasedIAPItem(const IAPMaster& pack) {
    if (pack.iap_type == "crystal") {
        GrantCrystals(pack.iap_type_arg, DoneTitle(pack.title_key)).Show();
    } else if (pack.iap_type == "pack") {
        GrantNumberedPack(pack);
    } else if (pack.iap_type == "vip") {
        GrantCrystals(vipPackCrystals).Show();
        RecordSeasonPurchase("VIP_PACK_PURCHASED_DATE_SAVE_KEY");
    } else if (pack.iap_type == "season") {
        ApplySeasonPack(IAPSeasonPackMasterManager::Instance().GetCurrentMonthData().month);
        RecordSeasonPurchase("SEASON_PACK_PURCHASED_DATE_SAVE_KEY");
    } else if (pack.iap_type == "sp_pack") {
        const SpecialPackMaster* special = SpecialPackMasterManager::Instance().GetById(pack.iap_type_arg);
        if (special && !ApplySpecialPack(*special)) return false;
        // The date is kept per pack, under a key such as SPP_DATE_7 for id 7, and written only
        // once the pack has gone through.
        if (special) SaveWrapper::SetDateNow(fmt::format("{}_{}", specialPackDateKey, special->id));
    } else if (pack.iap_type == "roulette") {
        CrystalRoulette::PurchaseCrystalRoulette();
        LogManager::AddLog(LogManager::LOG_TYPE::CRYSTAL_ROULETTE_PURCHASE, 1);
    } else if (pack.iap_type == "month") {
        MonthlyBonus::PurchaseMonthlyBonus();
        MenuDialog::SimpleShow(Text("UI_DIALOG_PURCHASE_DONE", Text(pack.title_key)));
    }
    ShopManager::Instance().UpdateMenuPanel();
    return true;
}

void PackGrants::ApplySeasonPack(int month) {
    // A month without a season pack grants nothing.
    if (const IAPSeasonPackMaster* pack = IAPSeasonPackMasterManager::Instance().Get(month)) ApplySeasonPack(*pack);
}

void PackGrants::ApplySeasonPack(const IAPSeasonPackMaster& pack) {
    ResourceTableMasterManager::Instance().ExecGetResource(pack.resource_table_id, true, DoneTitle(pack.title_key));
}

bool PackGrants::ApplySpecialPack(int id) {
    const SpecialPackMaster* pack = SpecialPackMasterManager::Instance().GetById(id);
    // An id that isn't in the table counts as applied, so false keeps its one meaning of a draw
    // still waiting.
    return !pack || ApplySpecialPack(*pack);
}

bool PackGrants::ApplySpecialPack(const SpecialPackMaster& pack) {
    const auto offerDraw = [] { ShopManager::Instance().ApplyRewardGacha(); };
    if (IsGacha(pack.gacha_id)) {
        // There is room for one waiting gacha, and storing a second would overwrite the first. So
        // the player is offered the waiting draw instead, and the pack can be applied again later.
        if (GetNotAppliedGachaId() != 0) {
            offerDraw();
            return false;
        }
        // Stored before the resources are given and the draw is offered, so the draw is already on
        // record when offerDraw runs.
        SetNotAppliedGachaId(pack.gacha_id);
    }
    // Without resources there is no reward to show first, so the draw is offered right away.
    // Otherwise it is passed along as the callback of the resource grant.
    if (pack.resource_id == 0) {
        offerDraw();
    } else {
        ResourceTableMasterManager::Instance().ExecGetResource(pack.resource_id, true, DoneTitle(pack.title_key),
                                                               offerDraw);
    }
    return true;
}

// A gacha that has left the table could never be drawn, and would hold up every later pack.
int PackGrants::GetNotAppliedGachaId() {
    const int gachaId = UserTitleData::Instance().GetNotAppliedGachaData();
    // Returns 0 for a stored id that is no longer a gacha, which the check in ApplySpecialPack
    // reads as nothing waiting, so the next pack may overwrite it.
    return IsGacha(gachaId) ? gachaId : 0;
}

void PackGrants::SetNotAppliedGachaId(int gachaId) {
    UserTitleData::Instance().SetNotAppliedGachaData(gachaId);
}
