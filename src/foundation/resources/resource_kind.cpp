/*
 * Describes a thing that can be granted as a set of functions, so that callers need not branch on
 * its type. Of picks a builder by the type's name. The builder looks up a master row where the
 * type has one, sets how counts are written and replaces the functions that apply; the rest keep
 * their defaults. An id without a row gives a kind whose IsKnown is false. The functions run later
 * than the builder, so they capture ids, keys or rows, and amounts held are read afresh at each
 * call.
 */
#include "foundation/resources/resource_kind.h"

#include "collection/artifact/artifact_manager.h"
#include "collection/material/material_manager.h"
#include "collection/material/material_master.h"
#include "collection/servant/servant_manager.h"
#include "economy/vip/vip_manager.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/string_master.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/resources/resource_table_master.h"
#include "online/board/stamp_manager.h"
#include "online/profile/title_master.h"
#include "online/profile/user_title_data.h"

namespace {

using Counting = ResourceKind::Counting;

/// Its texts are under that key, and under the same with "_DESC".
void NameAfter(ResourceKind& kind, std::string key) {
    // Each lambda holds its own copy of the key, because both outlive this call. The text is
    // looked up whenever it is asked for.
    kind.name = [key] { return Text(key); };
    kind.description = [key] { return Text(key + "_DESC"); };
}

ResourceKind Currency(GameMoney::TYPE currency, std::string textKey = {}) {
    ResourceKind kind;
    // This also makes IsCurrency true, and so CountText writes unit words.
    kind.counting = Counting::Abbreviated;
    kind.grant = [currency](int count) { GameMoney::Add(count, currency); };
    kind.spend = [currency](int count) { GameMoney::Use(count, currency); };
    kind.held = [currency] { return GameMoney::Get(currency); };
    kind.icon = [currency] { return CommonSpriteLoader::Load(currency, CommonSpriteLoader::SIZE_TYPE::BIG); };
    if (!textKey.empty()) NameAfter(kind, std::move(textKey));
    return kind;
}

ResourceKind Servant(int id) {
    const ServantMaster* row = ServantMasterManager::Instance().Find(&ServantMaster::servant_id, id);
    if (!row) return {};
    ResourceKind kind;
    kind.counting = Counting::Single;
    kind.icon = [id] { return AssetBundleCache::Instance().LoadCharacterIcon(id); };
    // The row is read only when the picture is asked for, so the master table must keep its rows
    // in place for as long as the kind is in use.
    kind.backdrop = [row] { return AssetBundleCache::Instance().LoadCharacterIconBackground(row->bg_sprite_id); };
    kind.frame = [row] { return AssetBundleCache::Instance().LoadCharacterIconFrame(row->frame_sprite_id); };
    // The count is ignored, in keeping with CountText, which writes "1" for a Single kind.
    kind.grant = [id](int) { ServantRoster::GrantServant(id); };
    kind.showDetail = [id] { ServantManager::ShowDetailDialogLookOnlyMode(id, true, Text("RANK_MAX_PREVIEW_NOTICE")); };
    return kind;
}

ResourceKind Artifact(int id) {
    const ArtifactMaster* row = ArtifactMasterManager::Instance().Find(&ArtifactMaster::artifact_id, id);
    if (!row) return {};
    ResourceKind kind;
    kind.counting = Counting::Single;
    kind.icon = [id] { return AssetBundleCache::Instance().LoadArtifactIcon(id); };
    kind.backdrop = [row] { return AssetBundleCache::Instance().LoadArtifactIconBackground(row->bg_sprite_id); };
    kind.frame = [row] { return AssetBundleCache::Instance().LoadArtifactIconFrame(row->frame_sprite_id); };
    kind.grant = [id](int) { ArtifactRoster::GrantArtifact(id); };
    kind.showDetail = [id] {
        ArtifactManager::ShowDetailDialogLookOnlyMode(id, true, Text("RANK_MAX_PREVIEW_NOTICE"));
    };
    return kind;
}

ResourceKind Material(int id) {
    const MaterialMaster& row = MaterialMasterManager::Instance().Get(id);
    // Get gives a reference, so there is no null to test; a material_id of 0 is taken to mean that
    // there is no such row.
    if (row.material_id == 0) return {};
    ResourceKind kind;
    kind.counting = Counting::Digits;
    kind.grant = [id](int count) { MaterialManager::AddMaterial(id, count); };
    kind.spend = [id](int count) { MaterialManager::UseMaterial(id, count); };
    kind.held = [id] { return BigInt(MaterialManager::GetMaterialNum(id)); };
    kind.icon = [id] { return MaterialManager::Icon(id); };
    // Capturing the reference binds to the master row itself and not to a local variable, so it
    // still holds after this function returns.
    kind.name = [&row] { return Text(row.name_key); };
    kind.description = [&row] { return row.description_key.empty() ? "" : Text(row.description_key); };
    return kind;
}

ResourceKind Title(int id) {
    const TitleMaster* row = TitleMasterManager::Instance().Get(id);
    if (!row) return {};
    ResourceKind kind;
    kind.counting = Counting::Single;
    // All titles share this name; the text of the particular title is its description.
    kind.name = [] { return Text("DEFINE_TITLE"); };
    kind.description = [id] { return StringMasterManager::GetUserTitle(id); };
    kind.icon = [row] { return SpriteLoader::LoadTitleIcon(row->rarity); };
    kind.grant = [row](int) {
        // Ownership is checked when the grant runs, not when the kind is built. A title not yet
        // held is added and the lambda ends there; one already held gives the duplicate reward of
        // its row instead.
        if (!UserTitleData::Instance().HasTitle(row->id)) return UserTitleData::Instance().AddTitle(row->id);
        ResourceTableMasterManager::Instance().GrantDuplicateReward(row->duplicate_reward_id);
    };
    return kind;
}

ResourceKind Stamp(int id) {
    const StampMaster* row = StampMasterManager::Instance().Get(id);
    if (!row) return {};
    ResourceKind kind;
    kind.counting = Counting::Single;
    NameAfter(kind, "DEFINE_STAMP");
    kind.icon = [row] { return AssetBundleCache::Instance().LoadStamp(row->image_name); };
    kind.grant = [row](int) {
        // The same rule as for titles: the return keeps a newly added stamp from also giving the
        // duplicate reward.
        if (!StampManager::HasStamp(row->stamp_id)) return StampManager::AddStamp(row->stamp_id);
        ResourceTableMasterManager::Instance().GrantDuplicateReward(row->duplicate_reward_id);
    };
    return kind;
}

/// Through the VIP ranks, so that a rank reached this way takes effect at once.
ResourceKind VipPoints() {
    // Only the grant is replaced below; spending, the amount held, the icon and the texts stay
    // those of a plain currency.
    ResourceKind kind = Currency(GameMoney::TYPE::VIP_PT, "DEFINE_VIP_PT");
    kind.grant = [](int count) {
        if (VipManager* vip = VipManager::Existing()) {
            vip->AddVipPoint(count);
        } else {
            // With no VipManager in existence the points go straight to the wallet, so the grant
            // still counts.
            GameMoney::Add(count, GameMoney::TYPE::VIP_PT);
        }
    };
    return kind;
}

} // namespace

// Names must match exactly, including case. The id matters only to the first five types; the
// currencies ignore it.
ResourceKind ResourceKind::Of(std::string_view type, int id) {
    if (type == "SERVANT") return Servant(id);
    if (type == "ARTIFACT") return Artifact(id);
    if (type == "MATERIAL") return Material(id);
    if (type == "TITLE") return Title(id);
    if (type == "STAMP") return Stamp(id);
    if (type == "CRYSTAL") return Currency(GameMoney::TYPE::IAP_ITEM, "DEFINE_CRYSTAL");
    if (type == "RELIC") return Currency(GameMoney::TYPE::RELIC, "DEFINE_RELIC");
    if (type == "GOD_BALL") return Currency(GameMoney::TYPE::GOD_BALL, "DEFINE_GOD_BALL");
    // Given no text key, this currency keeps an empty name and description.
    if (type == "GOD_JUICE") return Currency(GameMoney::TYPE::GOD_JUICE);
    if (type == "DUNGEON_PT") return Currency(GameMoney::TYPE::DUNGEON_PT, "DEFINE_DUNGEON_PT");
    if (type == "VIP_PT") return VipPoints();
    return {};
}

std::string ResourceKind::CountText(const BigInt& count) const {
    // A Single kind shows "1" whatever the count. Otherwise 12345 may read "12.34K" for a currency
    // but stays "12345" for a material, and an unknown kind gets plain digits too.
    if (counting == Counting::Single) return "1";
    return IsCurrency() ? NumStringConverter::NumConvertToDispString(count) : count.ToString();
}
