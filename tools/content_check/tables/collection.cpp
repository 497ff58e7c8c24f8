#include "collection/servant/attribute_master.h"
#include "collection/servant/servant_master.h"
#include "content_check/game_tables.h"

void DeclareCollectionTables(ContentCheck& check) {
    check.Table<AttributeMaster>().Unique("type", "id").Text("name_key").Text("name_key", "{}_SHORT");
    check.Table<ServantMaster>()
        .Unique("servant_id")
        .Text("servant_id", "SERVANT_NAME_{:03}")
        .Figure("prefab", "servant")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .Rule<ServantMaster>([](const ServantMaster& row) {
            return row.attack_interval > 0 ? "" : "a servant needs an attack_interval";
        });
}
