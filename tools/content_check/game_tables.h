#pragma once

#include "content_check/content_check.h"

// Each game folder declares its tables in a file of its name under tables/.

void DeclareFoundationTables(ContentCheck& check);
void DeclareAppTables(ContentCheck& check);
void DeclareBattleTables(ContentCheck& check);
void DeclareCollectionTables(ContentCheck& check);
void DeclareInventoryTables(ContentCheck& check);
void DeclareEconomyTables(ContentCheck& check);
void DeclareQuestsTables(ContentCheck& check);
void DeclareMissionTables(ContentCheck& check);
void DeclareBountyTables(ContentCheck& check);
void DeclareOnlineTables(ContentCheck& check);
void DeclareStoryTables(ContentCheck& check);
void DeclareDebugTables(ContentCheck& check);
/// That every currency and material can be earned and spent, and every servant and artifact obtained.
void DeclareSourcesAndUses(ContentCheck& check);

/// The texts, which belong to the foundation but which the rules of every table rely on.
void DeclareTexts(ContentCheck& check);

/// All of the above.
void DeclareGameTables(ContentCheck& check);

/// The faults of the game's own content.
Faults CheckGameContent();
