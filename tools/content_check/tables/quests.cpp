/*
 * Declares the checks for quests, their levels, their dated effects and the score rewards. A quest
 * row leads to its levels, which name the dungeon and the reward, and to optional extras such as a
 * story or a ranking. JudgeQuest decides whether the type is known and whether the dates suit it.
 */
#include "content_check/game_tables.h"
#include "foundation/time/date_util.h"
#include "quests/quest/quest_master.h"
#include "quests/score_reward/score_reward_table_master.h"

namespace {

std::string JudgeQuest(const QuestMaster& quest) {
    // A third type of quest would have to be let through here, or all of its rows would fail.
    if (quest.quest_type != QuestMaster::normal && !quest.IsHard()) return "unknown quest_type";
    // Only a normal quest may leave out both dates. If just one is missing, the check goes on, and
    // the bare "2001/" must then parse as a date to pass.
    if (quest.date_from.empty() && quest.date_to.empty()) return quest.IsHard() ? "a hard quest needs dates" : "";
    // The rows hold no year, so both dates get the same one. 2001 is not a leap year, so "02/29"
    // names no day in it. Sharing a year also means that 12/28 to 01/04 runs backwards and fails.
    const auto from = DateUtil::ParseFullDate("2001/" + quest.date_from);
    const auto to = DateUtil::ParseFullDate("2001/" + quest.date_to);
    return from && to && from < to ? "" : "the dates must run forward, and exist in every year";
}

void DeclareNormalAndHardQuests(ContentCheck& check) {
    // Quests and levels refer to each other, so a quest without a level is reported, and so is a
    // level without a quest. The image_folder column picks where image_file is looked up;
    // material_icon leads to resources_atlas, not to a place of its own name.
    check.Table<QuestMaster>()
        .Unique("quest_id")
        .Text("name_key")
        .RefersTo("quest_id", "QuestLevelMaster", "quest_id")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .RefersTo("date_effect_id", "QuestDateEffectMaster", "date_effect_id")
        .RefersTo("ranking_reward_table_id", "RankingRewardTableMaster", "ranking_reward_table_id")
        .RefersTo("special_story_id", "SpecialStoryMaster", "story_id")
        .RefersTo("score_reward_table_id", "ScoreRewardTableMaster", "score_reward_table_id")
        .Rule<QuestMaster>(JudgeQuest)
        .Where("image_folder", "material_icon")
        .Sprite("image_file", "resources_atlas")
        .Where("image_folder", "hard_quest")
        .Sprite("image_file", "hard_quest");
    check.Table<QuestLevelMaster>()
        .Unique("quest_id", "level")
        .RefersTo("quest_id", "QuestMaster", "quest_id")
        .RefersTo("dungeon_id", "DungeonMaster", "dungeon_id")
        .RefersTo("reward_resource_table_id", "ResourceTableMaster", "resource_table_id");
    // One date_effect_id holds a series of effects, and two of them may not start at the same
    // offset.
    check.Table<QuestDateEffectMaster>()
        .Unique("date_effect_id", "date_from_offset_h")
        .RefersTo("effect_id", "EffectMaster", "effect_id");
}

} // namespace

void DeclareQuestsTables(ContentCheck& check) {
    DeclareNormalAndHardQuests(check);
    // Each score in a table stands for one reward step, so a second row with the same score would
    // be a duplicate.
    check.Table<ScoreRewardTableMaster>()
        .Unique("score_reward_table_id", "score")
        .RefersTo("reward_resource_table_id", "ResourceTableMaster", "resource_table_id");
}
