/*
 * Declares the checks for dungeons, enemies, the player's growth and skills, and the effects that
 * they give. DeclareBattleTables calls three helpers, one for each area, and then adds the effect
 * table itself, which tables of other areas also refer to. Most checks look at a row's own columns
 * or at a reference to another table. The effects are judged twice: row by row, and then as a
 * whole table, to find kinds that no row gives.
 */
#include <algorithm>

#include "battle/dungeon/dungeon_effect_master.h"
#include "battle/dungeon/dungeon_master.h"
#include "battle/dungeon/stage_reward_master.h"
#include "battle/enemy/drop_table_master.h"
#include "battle/enemy/enemy_asset_master.h"
#include "battle/enemy/enemy_master.h"
#include "battle/player/player_status_master.h"
#include "battle/prestige/prestage_lv_up_master.h"
#include "battle/skill/skill_master.h"
#include "battle/skill/skill_random_master.h"
#include "battle/stage/boss_master.h"
#include "battle/stage/contents_force_master.h"
#include "battle/stage/stage_asset_master.h"
#include "battle/stage/system_disable_master.h"
#include "battle/status/effect_master.h"
#include "content_check/game_tables.h"
#include "engine/core/text.h"

namespace {

// A coefficient other than 0 means that the effect changes with its level, and then up_num_key
// must be filled. With coefficients 0.5 and 0 an empty up_num_key is a fault; with 0 and 0 it
// passes. A missing description is reported first and hides the second fault.
std::string JudgeEffect(const EffectMaster& row) {
    if (row.desc_key.empty()) return "an effect without a description";
    const bool grows = row.effect_arg_lv_coef != 0 || row.effect_sec_lv_coef != 0;
    return grows && row.up_num_key.empty() ? "an effect that grows needs an up_num_key" : "";
}

/// Every type and condition that the battle acts on is given by some row, or its code would go untried in play.
/// `PLAYER_CRITICAL_DAMAGE_MULTI` alone changes no damage, so nothing may carry it.
std::string JudgeEffectKinds(const std::vector<EffectMaster>& rows) {
    // The list holds views, not copies, so the text that EnumName returns must live on until the
    // names are joined below.
    std::vector<std::string_view> missing;
    for (const EffectType type : EnumValues<EffectType>()) {
        // These two types are left out of the search, so a table without them still passes.
        const bool isIdle = type == EffectType::NONE || type == EffectType::PLAYER_CRITICAL_DAMAGE_MULTI;
        const auto gives = [type](const EffectMaster& row) { return row.effect_type == type; };
        if (!isIdle && std::ranges::none_of(rows, gives)) missing.push_back(EnumName(type));
    }
    // Conditions have no such exemption: a value added to EffectCondition fails the check until a
    // row uses it.
    for (const EffectCondition condition : EnumValues<EffectCondition>()) {
        const auto gives = [condition](const EffectMaster& row) { return row.effect_condition_type == condition; };
        if (std::ranges::none_of(rows, gives)) missing.push_back(EnumName(condition));
    }
    // All the gaps go into one message, types before conditions, so a single run shows the full
    // list.
    return missing.empty() ? "" : "no effect row gives " + text::Join(missing, ", ");
}

// The group columns point to sets of rows, not to single ones: a boss_group_id stands for the
// bosses of a whole group, which BossMaster tells apart by stage.
void DeclareDungeons(ContentCheck& check) {
    check.Table<DungeonMaster>()
        .Unique("dungeon_id")
        .Text("enemy_name_key")
        .Text("max_stage_text_key")
        .RefersTo("boss_group_id", "BossMaster", "group_id")
        .RefersTo("skill_random_group_id", "SkillRandomMaster", "group_id")
        .RefersTo("stage_asset_group_id", "StageAssetMaster", "group_id")
        .RefersTo("enemy_asset_group_id", "EnemyAssetMaster", "group_id");
    check.Table<DungeonEffectMaster>().RefersTo("effect_id", "EffectMaster", "effect_id");
    check.Table<StageRewardMaster>().RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id");
    check.Table<StageAssetMaster>()
        .Sprite("bg_sprite", "bg_stage")
        .Sprite("ground_sprite", "ground_stage")
        .Sound("bgm", "BGM");
    check.Table<ContentsForceMaster>().Unique("id").RefersTo("dungeon_id", "DungeonMaster", "dungeon_id");
    check.Table<SystemDisableMaster>().RefersTo("dungeon_id", "DungeonMaster", "dungeon_id");
}

void DeclareEnemies(ContentCheck& check) {
    // The key is the pair, so stage 5 may appear in groups 1 and 2 but not twice in group 1. A
    // limit_sec of 0 or less is refused.
    check.Table<BossMaster>()
        .Unique("group_id", "stage")
        .Text("boss_name_key")
        .Figure("prefab", "enemy_stage")
        .Sound("bgm", "BGM")
        .RefersTo("drop_table_id", "DropTableMaster", "drop_table_id")
        .Rule<BossMaster>([](const BossMaster& row) { return row.limit_sec > 0 ? "" : "a boss needs a time limit"; });
    check.Table<EnemyMaster>().Unique("enemy_type").RefersTo("item_id", "ItemMaster", "item_id");
    // No Where stands before this reference, so drop_type_arg is read as a material id whatever
    // the drop type. A new type whose argument means something else would need a condition here.
    check.Table<DropTableMaster>().RefersTo("drop_type_arg", "MaterialMaster", "material_id");
    check.Table<EnemyAssetMaster>().Figure("prefab", "enemy_stage");
}

void DeclarePlayer(ContentCheck& check) {
    check.Table<PlayerStatusMaster>().Unique("type", "lv");
    check.Table<SkillMaster>()
        .Unique("skill_id")
        .Text("name_key")
        .Sprite("icon_sprite", "resources_atlas")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .Sound("voice", "VOICE")
        .Effect("effect_prefab");
    check.Table<SkillRandomMaster>().Unique("group_id", "skill_id").RefersTo("skill_id", "SkillMaster", "skill_id");
    // A player level is looked up by lv alone, although PlayerStatusMaster is keyed by type and lv
    // together.
    check.Table<PrestageLvUpMaster>()
        .Unique("lv")
        .RefersTo("init_player_lv", "PlayerStatusMaster", "lv")
        .RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id");
}

} // namespace

void DeclareBattleTables(ContentCheck& check) {
    DeclareDungeons(check);
    DeclareEnemies(check);
    DeclarePlayer(check);
    // No Unique is declared for effect_id, because several rows may share one and form a single
    // effect group. Rule passes JudgeEffect one row at a time, while Together hands
    // JudgeEffectKinds the full vector.
    check.Table<EffectMaster>()
        .Text("desc_key")
        .Text("up_num_key")
        .Rule<EffectMaster>(JudgeEffect)
        .Together<EffectMaster>(JudgeEffectKinds);
}
