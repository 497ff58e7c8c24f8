#include "content_check/game_tables.h"
#include "economy/alchemy/alchemy_master.h"
#include "economy/crystal_roulette/crystal_roulette_reward_master.h"
#include "economy/login_bonus/login_bonus_master.h"
#include "economy/return_bonus/return_bonus_master.h"
#include "economy/roulette/video_reward_master.h"
#include "economy/shop/iap_master.h"
#include "economy/vip/vip_master.h"

namespace {

void DeclareBonusTables(ContentCheck& check) {
    const std::string bundles = "ResourceTableMaster";
    const std::string bundleId = "resource_table_id";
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
    check.Table<AlchemyMaster>().Unique("id").RefersTo("contents_group_id", "AlchemyContentMaster", "group_id");
    check.Table<AlchemyContentMaster>()
        .Unique("id")
        .RefersTo(bundleId, bundles, bundleId)
        .RefersTo("cost_resource_table_id", bundles, bundleId);
}

} // namespace

void DeclareEconomyTables(ContentCheck& check) {
    DeclareBonusTables(check);
    check.Table<VideoRewardMaster>()
        .Unique("video_type", "id")
        .RefersTo("freebie_resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<VideoRewardMaster>(
            [](const VideoRewardMaster& row) -> std::string { return row.reward_arg > 0 ? "" : "a prize of nothing"; });
}
