/*
 * Declares the checks for what the player buys, draws, trades or is given as a bonus.
 * DeclareEconomyTables calls the shop, gacha and bonus helpers and then adds the video rewards.
 * Most rewards are ids of bundles in ResourceTableMaster, while gacha contents and trades name a
 * servant, an artifact or a material directly, through a kind column and an id column. References
 * give tables by name, so a pack can point to GachaMaster before that table is declared.
 */
#include "content_check/game_tables.h"
#include "economy/alchemy/alchemy_master.h"
#include "economy/crystal_roulette/crystal_roulette_reward_master.h"
#include "economy/gacha/gacha_animation_master.h"
#include "economy/gacha/gacha_lv_master.h"
#include "economy/gacha/gacha_master.h"
#include "economy/gacha/gacha_pool_master.h"
#include "economy/login_bonus/login_bonus_master.h"
#include "economy/return_bonus/return_bonus_master.h"
#include "economy/roulette/video_reward_master.h"
#include "economy/shop/iap_master.h"
#include "economy/shop/shop_master.h"
#include "economy/trade/trade_center_master.h"
#include "economy/vip/vip_master.h"

namespace {

void DeclareBonusTables(ContentCheck& check) {
    // These two names recur in the references below. Where a table calls its own column
    // resource_table_id as well, bundleId serves as both the source and the target column.
    const std::string bundles = "ResourceTableMaster";
    const std::string bundleId = "resource_table_id";
    // The meaning of iap_type_arg depends on iap_type; for month it is the id of an effect.
    check.Table<IAPMaster>()
        .Unique("iap_id")
        .Text("title_key")
        .Where("iap_type", "month")
        .RefersTo("iap_type_arg", "EffectMaster", "effect_id");
    check.Table<VipMaster>()
        .Unique("rank")
        .Text("desc_key")
        .Text("desc_all_key")
        .Text("comment_key")
        .RefersTo("effect_id", "EffectMaster", "effect_id");
    check.Table<CrystalRouletteRewardMaster>().Unique("id");
    check.Table<ReturnBonusMaster>().Unique("sec");
    check.Table<LoginBonusMaster>().Unique("id").RefersTo(bundleId, bundles, bundleId);
    check.Table<LoginSheetMaster>().Unique("id", "day").RefersTo(bundleId, bundles, bundleId);
    // An alchemy row points to a group, not to one content row: contents are unique by id, and
    // several may share a group_id.
    check.Table<AlchemyMaster>().Unique("id").RefersTo("contents_group_id", "AlchemyContentMaster", "group_id");
    // Each content row names two bundles, what it yields and what it costs, and both must exist.
    check.Table<AlchemyContentMaster>()
        .Unique("id")
        .RefersTo(bundleId, bundles, bundleId)
        .RefersTo("cost_resource_table_id", bundles, bundleId);
}

// Adds two conditional references to a table whose rows name a thing by kind and id. The same id
// column leads to a different table for each kind: id 12 must be a servant in a servant row and an
// artifact in an artifact row. Other kinds get no reference here. The kinds are matched in lower
// case, so a table that writes them in upper case needs its own conditions.
void NamesAnItem(TableRules& table, const std::string& kindColumn, const std::string& idColumn) {
    table.Where(kindColumn, "servant").RefersTo(idColumn, "ServantMaster", "servant_id");
    table.Where(kindColumn, "artifact").RefersTo(idColumn, "ArtifactMaster", "artifact_id");
}

void DeclareGachaTables(ContentCheck& check) {
    // The menu, level, rate and limit columns link a gacha to its parts. Levels and rates are
    // series of rows under one id, so their tables below are keyed by more columns than the id.
    check.Table<GachaMaster>()
        .Unique("gacha_id")
        .Sprite("bg_image", "gacha_image")
        .Text("title_key")
        .Text("desc_key")
        .RefersTo("gacha_menu_id", "GachaMenuMaster", "gacha_menu_id")
        .RefersTo("gacha_lv_id", "GachaLvMaster", "gacha_lv_id")
        .RefersTo("gacha_provide_rate_id", "GachaProvideRateMaster", "gacha_provide_rate_id")
        .RefersTo("limit_id", "GachaLimitMaster", "limit_id");
    check.Table<GachaMenuMaster>()
        .Text("name_key")
        .Sprite("image", "resources_atlas")
        .RefersTo("gacha_contents_id", "GachaContentsMaster", "gacha_contents_id");
    check.Table<GachaProvideRateMaster>().Unique("gacha_provide_rate_id", "type", "rarity");
    check.Table<GachaLvMaster>().Unique("gacha_lv_id", "lv");
    check.Table<GachaLimitMaster>().Unique("limit_id");
    check.Table<GachaAnimationMaster>()
        .Unique("id")
        .Figure("servant_prefab", "servant")
        .Sound("attack_se", "SE")
        .Sound("crystal_se", "SE")
        .Effect("particle");
    // The chain yields the table's rules by reference, so it can be passed straight on and the two
    // kinds are added to the same table. A servant may be listed once in each gacha_contents_id;
    // an artifact with the same number is a different entry.
    NamesAnItem(check.Table<GachaContentsMaster>().Unique("gacha_contents_id", "contents_type", "contents_id"),
                "contents_type", "contents_id");
    NamesAnItem(check.Table<GachaDisplayMaster>().RefersTo("gacha_id", "GachaMaster", "gacha_id"), "display_type",
                "display_type_id");
    // No key is declared for this table, so the same thing may be listed more than once.
    NamesAnItem(check.Table<GachaContentsCheckMaster>(), "contents_type", "contents_id");
}

void DeclareShopTables(ContentCheck& check) {
    // The type_id column is held to ItemMaster in all rows, with no condition on the kind of
    // goods.
    check.Table<ShopMaster>().Unique("shop_id").RefersTo("type_id", "ItemMaster", "item_id");
    check.Table<IAPSeasonPackMaster>()
        .Unique("month")
        .Text("title_key")
        .RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id");
    check.Table<SpecialPackMaster>()
        .Unique("id")
        .Text("title_key")
        .RefersTo("resource_id", "ResourceTableMaster", "resource_table_id")
        .RefersTo("gacha_id", "GachaMaster", "gacha_id");
    // Trades write their types in upper case and can also name a material, so NamesAnItem does not
    // fit. The rules are held by reference so that the three additions below reach the table
    // itself and not a copy.
    TableRules& trades = check.Table<TradeCenterMaster>();
    trades.Where("trade_type", "SERVANT").RefersTo("trade_type_arg", "ServantMaster", "servant_id");
    trades.Where("trade_type", "ARTIFACT").RefersTo("trade_type_arg", "ArtifactMaster", "artifact_id");
    trades.Where("trade_type", "MATERIAL").RefersTo("trade_type_arg", "MaterialMaster", "material_id");
}

} // namespace

void DeclareEconomyTables(ContentCheck& check) {
    DeclareShopTables(check);
    DeclareGachaTables(check);
    DeclareBonusTables(check);
    // Ids may repeat between video types, as the key is the pair. A reward_arg of 0 or less is
    // refused.
    check.Table<VideoRewardMaster>()
        .Unique("video_type", "id")
        .RefersTo("freebie_resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<VideoRewardMaster>(
            [](const VideoRewardMaster& row) -> std::string { return row.reward_arg > 0 ? "" : "a prize of nothing"; });
}
