#include "collection/material/material_master.h"
#include "content_check/game_tables.h"

void DeclareInventoryTables(ContentCheck& check) {
    check.Table<MaterialMaster>().Unique("material_id").Text("name_key").Text("description_key");
}
