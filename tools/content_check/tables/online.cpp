#include "content_check/game_tables.h"
#include "online/board/ng_word_master.h"
#include "online/board/stamp_manager.h"
#include "online/profile/title_master.h"
#include "online/ranking/ranking_reward_table_master.h"

void DeclareOnlineTables(ContentCheck& check) {
    check.Table<TitleMaster>()
        .Unique("id")
        .Text("id", "USER_TITLE_{}")
        .Sprite("rarity", "ranking", "title_frame_{}")
        .RefersTo("duplicate_reward_id", "ResourceTableMaster", "resource_table_id");

    check.Table<StampMaster>()
        .Unique("stamp_id")
        .Sprite("image_name", "stamp")
        .RefersTo("duplicate_reward_id", "ResourceTableMaster", "resource_table_id");

    check.Table<NgWordMaster>().Rule<NgWordMaster>([](const NgWordMaster& row) -> std::string {
        return row.word.empty() ? "an empty word would ban every text" : "";
    });

    check.Table<RankingRewardTableMaster>()
        .Unique("ranking_reward_table_id", "rank_to")
        .RefersTo("reward_resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<RankingRewardTableMaster>([](const RankingRewardTableMaster& tier) -> std::string {
            return tier.rank_to >= 1 && tier.rank_to <= tier.rank_from ? "" : "rank_from must be the larger number";
        });
}
