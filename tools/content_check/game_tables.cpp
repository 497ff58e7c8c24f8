/*
 * Fills one ContentCheck with the declarations of each area of the game, then runs it over the
 * folders of this build and returns the faults. The declarations must all be made before Run.
 */
#include "content_check/game_tables.h"

void DeclareGameTables(ContentCheck& check) {
    DeclareTexts(check);
    DeclareFoundationTables(check);
    DeclareAppTables(check);
    DeclareBattleTables(check);
    DeclareCollectionTables(check);
    DeclareInventoryTables(check);
    DeclareEconomyTables(check);
    DeclareQuestsTables(check);
    DeclareMissionTables(check);
    DeclareBountyTables(check);
    DeclareOnlineTables(check);
    DeclareStoryTables(check);
    DeclareDebugTables(check);
    DeclareSourcesAndUses(check);
}

Faults CheckGameContent() {
    ContentCheck check(ProjectFolders::OfThisBuild());
    DeclareGameTables(check);
    return check.Run();
}
