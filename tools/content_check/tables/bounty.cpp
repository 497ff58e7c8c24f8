/*
 * Declares the checks for bounty events and for the groups of ranks, enemies, texts and rewards
 * that they draw on. An event row names its groups by id, and an enemy row goes on to name its own
 * assets, texts and reward categories. The event windows are also compared with one another by a
 * rule that remembers the end of the row before, so the order of the rows matters.
 */
#include "content_check/game_tables.h"
#include "quests/bounty/bounty_master.h"

namespace {

/// Dates are "MM/dd HH:mm", which sort as text.
auto InOrderAndApart() {
    // The closure keeps the last end behind a shared pointer, because a lambda that is not mutable
    // cannot change its own captures, and so that copies of it share one memory. Rows must reach
    // it in table order, in a single pass; a second pass would start from the end left by the
    // first.
    return [lastEnd = std::make_shared<std::string>()](const BountyMaster& event) -> std::string {
        // A row that is not available leaves the remembered end untouched, so the rows around it
        // are compared with each other.
        if (!event.is_available) return "";
        // Equal dates fail too. A window from "12/28 00:00" to "01/04 00:00" fails because "12"
        // sorts after "01".
        if (event.date_from >= event.date_to) return "a window needs both dates, and cannot cross New Year";
        // The exchange compares with the old end and stores this row's end in one step. After a
        // window that ends at "03/10 00:00", a start at "03/09 12:00" overlaps, while a start at
        // exactly "03/10 00:00" passes.
        const bool overlaps = event.date_from < std::exchange(*lastEnd, event.date_to);
        return overlaps ? "it must start after the row before it has ended" : "";
    };
}

} // namespace

void DeclareBountyTables(ContentCheck& check) {
    check.Table<BountyMaster>()
        .Unique("bounty_id")
        .Text("title_key")
        .Sprite("image", "bounty")
        .RefersTo("dungeon_id", "DungeonMaster", "dungeon_id")
        .RefersTo("rank_group_id", "BountyRankMaster", "group_id")
        .RefersTo("rank_up_group_id", "BountyRankUpMaster", "group_id")
        .RefersTo("enemy_group_id", "BountyEnemyMaster", "group_id")
        .RefersTo("reward_group_id", "BountyRewardGroupMaster", "group_id")
        .RefersTo("ranking_reward_table_id", "RankingRewardTableMaster", "ranking_reward_table_id")
        .RefersTo("team_score_reward_table_id", "ScoreRewardTableMaster", "score_reward_table_id")
        .Rule<BountyMaster>(InOrderAndApart());
    check.Table<BountyRankMaster>().Unique("group_id", "rank");
    check.Table<BountyRankUpMaster>().Unique("group_id", "battle_sec");
    // The two reward category columns are matched on category alone; the reward group is not part
    // of the reference.
    check.Table<BountyEnemyMaster>()
        .Unique("group_id", "enemy_id")
        .Text("hour_message_key")
        .Sound("bgm", "BGM")
        .RefersTo("enemy_asset_group_id", "BountyEnemyAssetGroupMaster", "group_id")
        .RefersTo("text_group_id", "BountyTextGroupMaster", "group_id")
        .RefersTo("main_reward_category_list", "BountyRewardGroupMaster", "category")
        .RefersTo("sub_reward_category_list", "BountyRewardGroupMaster", "category")
        .RefersTo("effect_id", "EffectMaster", "effect_id");
    // The value is lower case here but upper case for MATERIAL below, so each condition must
    // follow the spelling of its own table.
    check.Table<BountyEnemyAssetGroupMaster>()
        .Where("enemy_type", "servant")
        .RefersTo("enemy_type_arg", "ServantMaster", "servant_id");
    check.Table<BountyTextGroupMaster>().Text("text_key");
    check.Table<BountyRewardGroupMaster>()
        .Where("resource_type", "MATERIAL")
        .RefersTo("resource_type_arg", "MaterialMaster", "material_id");
}
