#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "foundation/master/master_tables.h"

// Tables of a test's own, which no change of balance can break. They last until the game quits.

/// `UseTable<BossMaster>("stage,hp\n10,500\n20,900")`. Columns that are left out keep their defaults.
template <class Row>
void UseTable(std::string csv) {
    MasterTables::Instance().Replace(TypeName<Row>(), std::move(csv));
}

/// Puts rows before those of the real table, so that lookups find them first.
template <class Row>
void AddRows(std::string csv) {
    MasterTables::Instance().Prepend(TypeName<Row>(), std::move(csv));
}

template <class Value>
void UseConstant(std::string_view key, const Value& value) {
    MasterTables::Instance().Prepend("ConstMaster", fmt::format("key,string_value\n{},\"{}\"", key, value));
}
