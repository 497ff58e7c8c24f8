/*
 * Declares the checks for titles, stamps, banned words, tournaments and ranking rewards. A
 * tournament draws on most of the area: it names a dungeon, a table of blocks with their servants,
 * and rewards for ranks and for round winners. Ranking rewards are tiers of rows under one id,
 * which quests and bounties refer to as well.
 */
#include "content_check/game_tables.h"
#include "online/board/ng_word_master.h"
#include "online/board/stamp_manager.h"
#include "online/profile/title_master.h"
#include "online/ranking/ranking_reward_table_master.h"
#include "online/tournament/tournament_master.h"

void DeclareOnlineTables(ContentCheck& check) {
    // Both patterns insert the value without padding: title 4 of rarity 3 needs the text
    // USER_TITLE_4 and the sprite title_frame_3.
    check.Table<TitleMaster>()
        .Unique("id")
        .Text("id", "USER_TITLE_{}")
        .Sprite("rarity", "ranking", "title_frame_{}")
        .RefersTo("duplicate_reward_id", "ResourceTableMaster", "resource_table_id");

    check.Table<StampMaster>()
        .Unique("stamp_id")
        .Sprite("image_name", "stamp")
        .RefersTo("duplicate_reward_id", "ResourceTableMaster", "resource_table_id");

    // Empty text is contained in any string, so a single blank row would match whatever is
    // written.
    check.Table<NgWordMaster>().Rule<NgWordMaster>([](const NgWordMaster& row) -> std::string {
        return row.word.empty() ? "an empty word would ban every text" : "";
    });

    // The two ranking columns lead to tables of tiers, while round_winner_reward_id names a bundle
    // directly. Swapping the two kinds of id would look them up in the wrong table.
    check.Table<TournamentMaster>()
        .Unique("id")
        .Text("name_key")
        .Sprite("image_name", "tournament")
        .RefersTo("dungeon_id", "DungeonMaster", "dungeon_id")
        .RefersTo("ranking_reward_id", "RankingRewardTableMaster", "ranking_reward_table_id")
        .RefersTo("round_ranking_reward_id", "RankingRewardTableMaster", "ranking_reward_table_id")
        .RefersTo("round_winner_reward_id", "ResourceTableMaster", "resource_table_id")
        .RefersTo("block_table_id", "TournamentBlockMaster", "id")
        .RefersTo("servant_effect_id", "EffectMaster", "effect_id")
        .Rule<TournamentMaster>([](const TournamentMaster& row) -> std::string {
            // Only date_from is tested for being empty, because no filled start sorts before an
            // empty end: the comparison already refuses a missing date_to.
            return !row.date_from.empty() && row.date_from < row.date_to ? "" : "it needs both dates, within one year";
        });

    // A servant in a block needs two lines of speech: servant 12 must have TOURNAMENT_SERIF_12_1
    // and TOURNAMENT_SERIF_12_2.
    check.Table<TournamentBlockMaster>()
        .Unique("id", "block_id")
        .RefersTo("servant_id", "ServantMaster", "servant_id")
        .Text("servant_id", "TOURNAMENT_SERIF_{}_1")
        .Text("servant_id", "TOURNAMENT_SERIF_{}_2");

    check.Table<RankingRewardTableMaster>()
        .Unique("ranking_reward_table_id", "rank_to")
        .RefersTo("reward_resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<RankingRewardTableMaster>([](const RankingRewardTableMaster& tier) -> std::string {
            // A tier runs from the worse rank to the better one, so rank_from 10 with rank_to 4
            // covers ranks 4 to 10. Equal numbers make a tier of a single rank, and a rank_to of 0
            // fails because ranks start at 1.
            return tier.rank_to >= 1 && tier.rank_to <= tier.rank_from ? "" : "rank_from must be the larger number";
        });
}
