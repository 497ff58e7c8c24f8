#include "content_check/game_tables.h"

void DeclareEconomyTables(ContentCheck&) {}
