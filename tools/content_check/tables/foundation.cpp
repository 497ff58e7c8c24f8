#include "content_check/game_tables.h"
#include "foundation/master/const_master.h"
#include "foundation/numbers/num_unit_master.h"

void DeclareFoundationTables(ContentCheck& check) {
    check.Table<ConstMaster>().Unique("key").Rule<ConstMaster>(
        [](const ConstMaster& row) { return row.value == 0 ? "" : "the game reads only string_value"; });
    check.Table<NumUnitMaster>().Unique("digits");
}
