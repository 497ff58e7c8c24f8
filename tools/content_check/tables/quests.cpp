#include "content_check/game_tables.h"
#include "quests/score_reward/score_reward_table_master.h"

void DeclareQuestsTables(ContentCheck& check) {
    check.Table<ScoreRewardTableMaster>()
        .Unique("score_reward_table_id", "score")
        .RefersTo("reward_resource_table_id", "ResourceTableMaster", "resource_table_id");
}
