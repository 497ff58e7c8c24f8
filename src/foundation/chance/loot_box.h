#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"

namespace framework {

/// Draws ids from a table: one row by weight, or each row on its own by percent.
class LootBox final {
public:
    NAMED_MEMBER_ENUM(TableType, Weight, IndividualPercent);
    /// A `Limited` box loses the rows that are drawn.
    NAMED_MEMBER_ENUM(StockType, Unlimited, Limited);

    struct TableData {
        int DataId = 0;
        /// The weight or the percent.
        int Value = 0;
        bool operator==(const TableData&) const = default;
    };

    explicit LootBox(std::vector<TableData> table, TableType tableType = TableType::Weight,
                     StockType stockType = StockType::Unlimited)
        : table(std::move(table)), tableType(tableType), stockType(stockType) {}

    /// As many rows as the shorter list has items.
    static std::vector<TableData> CreateTableData(const std::vector<int>& ids, const std::vector<int>& values);
    /// Draws one of 0 to `count` - 1.
    static LootBox CreateEquallyLootBox(int count);
    /// True with that chance, from 0 to 1.
    static bool Bernoulli(float chance);

    /// The ids drawn, the last row's first; there may be none.
    std::vector<int> Draw();
    /// The first id of a draw, or 0.
    int DrawOne();

    /// "id:count" for what that many draws gave. The box stays as it is.
    std::vector<std::string> Simulation(int draws) const;
    /// "[id, chance]" for each row, the likeliest first.
    std::vector<std::string> Probability() const;
    std::string ToString() const;

private:
    std::vector<int> Values() const;
    int Take(std::size_t row);

    std::vector<TableData> table;
    TableType tableType;
    StockType stockType;
};

} // namespace framework

using framework::LootBox;

namespace Utility {

/// The index of one weight, drawn in proportion to them; 0 when they add up to nothing.
int GetLottelyResultIndex(const std::vector<int>& weights);

/// One of the rows, drawn in proportion to their `weight`: the first when the weights add up to nothing, and null when
/// there are no rows.
template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows) {
    if (rows.empty()) return nullptr;
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const Row* row : rows) weights.push_back(row->weight);
    return rows[static_cast<std::size_t>(GetLottelyResultIndex(weights))];
}

} // namespace Utility
