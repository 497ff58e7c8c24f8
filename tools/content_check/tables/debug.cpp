/*
 * Checks that debug rows point to servants, artifacts and dialogs that exist, with the type column
 * choosing the table and the column to compare.
 */
#include "content_check/game_tables.h"
#include "debug/debug_data_master.h"

void DeclareDebugTables(ContentCheck& check) {
    check.Table<DebugDataMaster>()
        .Where("type", "servant")
        .RefersTo("id", "ServantMaster", "servant_id")
        .Where("type", "artifact")
        .RefersTo("id", "ArtifactMaster", "artifact_id")
        .Where("type", "dialog_seen")
        .RefersTo("sub_type", "SpecialDialogMaster", "id");
}
