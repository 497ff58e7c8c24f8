/*
 * Declares the checks for artifacts, custom skills, attributes and servants, with their cost,
 * growth and voice tables. Many names and icons have no column of their own: their keys are built
 * from an id and a pattern, so a new row needs matching texts and sprites. Servants tie the area
 * together, as they refer to spines, voices, custom skills, growth and duplicates.
 * DeclareCollectionTables is the entry and calls the two helpers first.
 */
#include "collection/artifact/artifact_master.h"
#include "collection/custom_skill/custom_skill_master.h"
#include "collection/detail/lv_up_percent_cost_master.h"
#include "collection/servant/attribute_master.h"
#include "collection/servant/effect_filter_master.h"
#include "collection/servant/servant_growth_master.h"
#include "collection/servant/servant_look_master.h"
#include "collection/servant/servant_master.h"
#include "content_check/game_tables.h"

namespace {

void DeclareArtifactTables(ContentCheck& check) {
    // Text keys pad the id to three digits and the icon does not: artifact 7 needs
    // ARTIFACT_NAME_007 and ARTIFACT_DESC_007, but artifact_icon_7.
    check.Table<ArtifactMaster>()
        .Unique("artifact_id")
        .Text("artifact_id", "ARTIFACT_NAME_{:03}")
        .Text("artifact_id", "ARTIFACT_DESC_{:03}")
        .Sprite("artifact_id", "artifact_icon", "artifact_icon_{}")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .RefersTo("passive_effect_id", "EffectMaster", "effect_id")
        .RefersTo("cost_table_id", "ArtifactCostTableMaster", "cost_table_id");
    // One cost_table_id covers a ladder of rows, one for each lv, and each step names the bundle
    // of its cost. An artifact therefore points to the whole ladder.
    check.Table<ArtifactCostTableMaster>()
        .Unique("cost_table_id", "lv")
        .RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id");
    check.Table<ArtifactFrameOpenMaster>().Unique("frame_num");
}

void DeclareCustomSkillTables(ContentCheck& check) {
    // Rows are unique by id, but servants refer to them by table_id, so several settings can
    // belong to one servant. From there skill_table leads to the random table, whose rows name the
    // effects.
    check.Table<CustomSkillSettingMaster>()
        .Unique("id")
        .Text("string_id")
        .RefersTo("first_resource_id", "ResourceTableMaster", "resource_table_id")
        .RefersTo("resource_id", "ResourceTableMaster", "resource_table_id")
        .RefersTo("skill_table", "CustomSkillRandomMaster", "table_id");
    // An effect may stand once in a table_id and again in another; a second row in the same table
    // would be a duplicate.
    check.Table<CustomSkillRandomMaster>()
        .Unique("table_id", "effect_id")
        .RefersTo("effect_id", "EffectMaster", "effect_id");
}

} // namespace

void DeclareCollectionTables(ContentCheck& check) {
    DeclareArtifactTables(check);
    DeclareCustomSkillTables(check);
    check.Table<LvUpPercentCostMaster>().Unique("type", "percent");
    // The same name_key is checked twice, as it stands and with a suffix: a key FIRE needs both
    // FIRE and FIRE_SHORT. The key of the row is type and id together, so an id may recur under
    // another type.
    check.Table<AttributeMaster>()
        .Unique("type", "id")
        .Text("name_key")
        .Text("name_key", "{}_SHORT")
        .Sprite("icon_sprite", "resources_atlas");
    // Servant 12 needs SERVANT_NAME_012 and SERVANT_DESC_012. The base_id and duplication_id
    // columns each name a series of rows, told apart by lv and by count in the tables below.
    check.Table<ServantMaster>()
        .Unique("servant_id")
        .Text("servant_id", "SERVANT_NAME_{:03}")
        .Text("servant_id", "SERVANT_DESC_{:03}")
        .Figure("prefab", "servant")
        .RefersTo("preview_spine_name", "ServantSpineMaster", "spine_name")
        .RefersTo("voice_id", "VoiceMaster", "voice_id")
        .RefersTo("preview_voice_id", "PreviewVoiceMaster", "preview_voice_id")
        .RefersTo("custom_skill_table_id", "CustomSkillSettingMaster", "table_id")
        .RefersTo("ex_custom_skill_table_id", "CustomSkillSettingMaster", "table_id")
        .RefersTo("base_id", "ServantBaseMaster", "base_id")
        .RefersTo("duplication_id", "ServantDuplicationMaster", "id")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .Rule<ServantMaster>([](const ServantMaster& row) {
            // Zero and negative intervals are both refused.
            return row.attack_interval > 0 ? "" : "a servant needs an attack_interval";
        });
    check.Table<ServantBaseMaster>()
        .Unique("base_id", "lv")
        .RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id");
    check.Table<ServantDuplicationMaster>().Unique("id", "count");
    check.Table<ServantSpineMaster>().Figure("spine_name", "servant");
    check.Table<PreviewVoiceMaster>().Sound("voice_name", "VOICE");
    check.Table<VoiceMaster>()
        .Unique("voice_id")
        .Sound("attack_1", "VOICE")
        .Sound("attack_2", "VOICE")
        .Sound("attack_3", "VOICE");
    // The prefix is part of the key and must match the text table letter for letter: category
    // ATTACK looks for EFFECT_FILTER_CATEGORY_DECS_ATTACK.
    check.Table<EffectFilterMaster>().Text("category_name", "EFFECT_FILTER_CATEGORY_DECS_{}").Text("display_name_key");
}
