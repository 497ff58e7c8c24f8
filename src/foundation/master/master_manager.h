#pragma once

#include <vector>

#include "foundation/master/master_table.h"
#include "foundation/master/master_tables.h"

/// The base of every table's manager. It loads its table on first use, and a manager adds only its lookups:
///
///     using BossMasterTable = MasterTable<BossMaster>;
///
///     class BossMasterManager final : public MasterManager<BossMasterManager, BossMasterTable> {
///     public:
///         const BossMaster& GetData(int stage) const { return FindOrDefault(&BossMaster::stage, stage); }
///     };
///
/// A lookup takes either a test of a row, or one or more pairs of a field and the value it must have. It scans in
/// source order, so the first row that matches wins. Rows stay valid until the game quits, but do not keep the manager:
/// a download replaces it.
template <class TManager, class Table>
class MasterManager {
public:
    using Row = typename Table::Master;

    static const TManager& Instance() { return MasterTables::Instance().GetManager<TManager>(); }

    const std::vector<Row>& All() const { return table.All(); }

    /// The table's first row, or the default row when it has none.
    const Row& First() const { return All().empty() ? defaultRow : All().front(); }

    /// A row with every field at its default.
    const Row& Default() const { return defaultRow; }

    /// The first row that matches, or null.
    template <class... Condition>
    const Row* Find(const Condition&... condition) const {
        for (const Row& row : All()) {
            if (Matches(row, condition...)) return &row;
        }
        return nullptr;
    }

    template <class... Condition>
    const Row& FindOrDefault(const Condition&... condition) const {
        const Row* row = Find(condition...);
        return row ? *row : defaultRow;
    }

    template <class... Condition>
    const Row& FindOrFirst(const Condition&... condition) const {
        const Row* row = Find(condition...);
        return row ? *row : First();
    }

    template <class... Condition>
    const Row& FindOrLast(const Condition&... condition) const {
        const Row* row = Find(condition...);
        return row ? *row : All().empty() ? defaultRow : All().back();
    }

    /// Every row that matches; with no condition, every row.
    template <class... Condition>
    std::vector<const Row*> Where(const Condition&... condition) const {
        std::vector<const Row*> found;
        for (const Row& row : All()) {
            if (Matches(row, condition...)) found.push_back(&row);
        }
        return found;
    }

    MasterManager(const MasterManager&) = delete;
    MasterManager& operator=(const MasterManager&) = delete;

protected:
    explicit MasterManager(UnevenLines uneven = UnevenLines::EndImport) : table(uneven) {}

private:
    static bool Matches(const Row&) { return true; }

    template <class Test>
    static bool Matches(const Row& row, const Test& test) {
        return test(row);
    }

    template <class Field, class Owner, class Value, class... Rest>
    static bool Matches(const Row& row, Field Owner::*field, const Value& value, const Rest&... rest) {
        return row.*field == value && Matches(row, rest...);
    }

    const Table table;
    const Row defaultRow{};
};
