#include "content_check/game_tables.h"

Faults CheckGameContent() {
    ContentCheck check(ProjectFolders::OfThisBuild());
    DeclareTexts(check);
    DeclareFoundationTables(check);
    DeclareAppTables(check);
    DeclareBattleTables(check);
    DeclareCollectionTables(check);
    DeclareEconomyTables(check);
    DeclareQuestsTables(check);
    DeclareOnlineTables(check);
    DeclareStoryTables(check);
    DeclareDebugTables(check);
    return check.Run();
}
