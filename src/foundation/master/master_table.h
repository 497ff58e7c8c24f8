#pragma once

#include <vector>

#include "engine/core/record.h"
#include "engine/core/type_name.h"
#include "foundation/master/master_tables.h"

/// One table's rows in source order, read on construction from the content's table of the row struct's name (rows
/// `BossMaster` come from "BossMasterTable"). Each row struct names its table beside it, and its manager is written
/// with that name:
///
///     using BossMasterTable = MasterTable<BossMaster>;
template <class Row>
class MasterTable {
public:
    using Master = Row;

    explicit MasterTable(UnevenLines uneven = UnevenLines::EndImport) {
        MasterTables::Instance().Load(TypeName<Row>(), ValueRef::Of(masters), uneven);
    }

    const std::vector<Row>& All() const { return masters; }

private:
    std::vector<Row> masters;
};
