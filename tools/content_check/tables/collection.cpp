#include "collection/servant/attribute_master.h"
#include "collection/servant/effect_filter_master.h"
#include "collection/servant/servant_growth_master.h"
#include "collection/servant/servant_look_master.h"
#include "collection/servant/servant_master.h"
#include "content_check/game_tables.h"

void DeclareCollectionTables(ContentCheck& check) {
    check.Table<AttributeMaster>()
        .Unique("type", "id")
        .Text("name_key")
        .Text("name_key", "{}_SHORT")
        .Sprite("icon_sprite", "resources_atlas");
    check.Table<ServantMaster>()
        .Unique("servant_id")
        .Text("servant_id", "SERVANT_NAME_{:03}")
        .Text("servant_id", "SERVANT_DESC_{:03}")
        .Figure("prefab", "servant")
        .RefersTo("preview_spine_name", "ServantSpineMaster", "spine_name")
        .RefersTo("voice_id", "VoiceMaster", "voice_id")
        .RefersTo("preview_voice_id", "PreviewVoiceMaster", "preview_voice_id")
        .RefersTo("base_id", "ServantBaseMaster", "base_id")
        .RefersTo("duplication_id", "ServantDuplicationMaster", "id")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .Rule<ServantMaster>([](const ServantMaster& row) {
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
    check.Table<EffectFilterMaster>().Text("category_name", "EFFECT_FILTER_CATEGORY_DECS_{}").Text("display_name_key");
}
