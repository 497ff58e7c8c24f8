/*
 * Turns a reward's type string and argument into one description that can grant, name and picture
 * it. Granting sends the packs to their own code first and uses the description for the rest,
 * while text and picture go straight to it. A separate test loads a servant's or an artifact's
 * assets to see whether they are on the device.
 */
#include "economy/presents/common_reward_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/config/config_master.h"
#include "collection/item/item_manager.h"
#include "collection/item/item_master.h"
#include "collection/servant/servant_master.h"
#include "economy/shop/iap_master.h"
#include "economy/shop/pack_grants.h"
#include "economy/shop/shop_master.h"
#include "economy/vip/vip_manager.h"
#include "engine/animation/figure_model.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/string_master.h"
#include "foundation/resources/resource_kind.h"

namespace {

/// The upper-case spelling of a type that may be written in either case; empty for any other.
std::string_view EitherCaseType(std::string_view type) {
    constexpr std::array<std::string_view, 9> types{"SERVANT", "ARTIFACT", "MATERIAL", "ITEM",     "STAMP",
                                                    "CRYSTAL", "RELIC",    "GOD_BALL", "GOD_JUICE"};
    // The whole word must be in one case: "servant" matches the lowered "SERVANT", but "Servant"
    // fails both tests at its first or second letter. The underscore has no case, so "god_ball"
    // matches too.
    const auto isLowerOf = [](char lower, char upper) { return lower == std::tolower(upper); };
    for (const std::string_view known : types) {
        if (type == known || std::ranges::equal(type, known, isLowerOf)) return known;
    }
    // An empty result equals none of the names that callers compare with, so unknown types fall
    // through their branches.
    return {};
}

/// A bundle's row gives one servant or artifact whatever its count, and a present as many as it says.
ResourceKind CopyByCopy(ResourceKind kind, std::string (*nameOf)(int id), int id) {
    // The capture copies the old grant before the assignment replaces it, so the loop calls the
    // original and not itself. A count of 3 makes three grants of 1, and a count of 0 makes none.
    kind.grant = [grantOne = kind.grant](int count) {
        for (int i = 0; i < count; ++i) grantOne(1);
    };
    kind.name = [nameOf, id] { return nameOf(id); };
    return kind;
}

ResourceKind Item(int id) {
    const ItemMaster* row = ItemMasterManager::Instance().Find(&ItemMaster::item_id, id);
    if (!row) return {};
    ResourceKind kind;
    // The grant needs just the id, but name and icon keep a pointer to the master row, so the
    // table must stay loaded for as long as they may be called.
    kind.grant = [id](int count) { ItemManager::AddItemHaveNum(id, count); };
    kind.name = [row] { return Text(row->name_key); };
    kind.icon = [row] { return SpriteLoader::LoadShopIcon(row->image); };
    return kind;
}

ResourceKind VipPoints() {
    ResourceKind kind;
    kind.grant = [](int count) { VipManager::Instance().AddVipPoint(count); };
    kind.name = [] { return GameMoney::GetGameMoneyName(GameMoney::TYPE::VIP_PT); };
    kind.icon = [] {
        return SpriteLoader::LoadConfig(
            ConfigMasterManager::Instance().FindOrDefault(&ConfigMaster::type, "VIP").icon_sprite);
    };
    return kind;
}

// No grant is set here, because `ExecRewardGet` hands the packs to `PackGrants` before it would
// ask for a kind.
ResourceKind Pack(std::string titleKey) {
    ResourceKind kind;
    kind.name = [titleKey = std::move(titleKey)] { return Text(titleKey); };
    // A pack holds more than its crystals, so it has a picture of its own.
    kind.icon = [] { return SpriteLoader::LoadResourceIcon("icon_pack_l"); };
    return kind;
}

ResourceKind KindOf(std::string_view type, int arg) {
    if (type == "vip") return VipPoints();
    if (type == "iapitem") return Pack(IAPMasterManager::Instance().Get(arg).title_key);
    if (type == "iapitemseason") {
        const IAPSeasonPackMaster* season = IAPSeasonPackMasterManager::Instance().Get(arg);
        return Pack(season ? season->title_key : "ERROR");
    }
    // "title" is accepted in lower case alone and is turned into the upper-case spelling that the
    // comparisons below use.
    const std::string_view known = type == "title" ? "TITLE" : EitherCaseType(type);
    // Items leave here because they are looked up by item id in their own master table, not
    // through `ResourceKind::Of`.
    if (known == "ITEM") return Item(arg);

    ResourceKind kind = ResourceKind::Of(known, arg);
    if (known == "SERVANT") return CopyByCopy(kind, StringMasterManager::GetServantName, arg);
    if (known == "ARTIFACT") return CopyByCopy(kind, StringMasterManager::GetArtifactName, arg);
    if (known == "TITLE") kind.name = [arg] { return StringMasterManager::GetUserTitle(arg); };
    if (known == "GOD_JUICE") kind.name = [] { return Text("DEFINE_GOD_JUICE"); };
    return kind;
}

bool CanShowServant(int id) {
    const ServantMaster* row = ServantMasterManager::Instance().Find(&ServantMaster::servant_id, id);
    if (!row) return false;
    AssetBundleCache& assets = AssetBundleCache::Instance();
    const auto model = assets.LoadSdCharacterPrefab(row->prefab);
    // The model's name must match the row as well, so a model that loads under another name counts
    // as missing. The icon and the illustration are tried only after the model has passed.
    return model && model->name == row->prefab && assets.LoadCharacterIcon(id) && assets.LoadCharacterIllust(id);
}

} // namespace

// The count matters only in the last branch; a pack is applied once whatever it says. False can
// come only from `PackGrants` and tells the caller to keep the reward for later, so a caller must
// not mark it as given before looking at the result.
bool CommonRewardManager::ExecRewardGet(std::string_view type, int arg, int count) {
    if (type == "iapsppack") return PackGrants::ApplySpecialPack(arg);
    if (type == "iapitem") {
        const IAPMaster* pack = IAPMasterManager::Instance().Find(&IAPMaster::iap_id, arg);
        return !pack || PackGrants::OnPurchasedIAPItem(*pack);
    }
    if (type == "iapitemseason") {
        PackGrants::ApplySeasonPack(arg);
    } else {
        KindOf(type, arg).grant(count);
    }
    return true;
}

std::string CommonRewardManager::GetRewardDispText(std::string_view type, int arg, int count) {
    // Without this an empty type would still show a count with no name before it.
    if (type.empty()) return "";
    // Written as the reward lists write it: a currency's large count shortened, as in the header.
    const ResourceKind kind = KindOf(type, arg);
    return kind.name() + Text("UI_NUM_COUNT", kind.IsCurrency() ? kind.CountText(count) : std::to_string(count));
}

Sprite CommonRewardManager::GetRewardSprite(std::string_view type, int arg) {
    return KindOf(type, arg).icon();
}

bool CommonRewardManager::NeedsAssets(std::string_view type, int arg) {
    const std::string_view known = EitherCaseType(type);
    // A servant needs its model, icon and illustration, an artifact just its icon. All other types
    // answer false.
    if (known == "SERVANT") return !CanShowServant(arg);
    return known == "ARTIFACT" && !ResourceKind::Of(known, arg).icon();
}
