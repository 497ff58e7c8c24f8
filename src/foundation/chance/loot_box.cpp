/*
 * Draws ids by chance from a table of rows. A weighted table gives at most one row per draw, with
 * a chance of its weight over the total; otherwise each row is tried by its own percentage, so a
 * draw may give several ids or none. Both ways take rows through `Take`, which removes them when
 * the stock is limited and so changes the chances of later draws.
 */
#include "foundation/chance/loot_box.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "foundation/device/kt_log.h"

namespace {

constexpr int percent = 100;

int Total(const std::vector<int>& weights) {
    // Adding up as double keeps large weights from overflowing before the sum is capped to an int.
    return SaturateToInt(std::accumulate(weights.begin(), weights.end(), 0.0));
}

// Walks along the weights until the roll is used up. With weights 50, 30 and 20, a roll of 65
// leaves 15 after the first and -15 after the second, so index 1 is drawn. A weight of 0 is never
// drawn, as it cannot turn the rest negative.
std::optional<int> DrawIndex(const std::vector<int>& weights) {
    const int total = Total(weights);
    if (total <= 0) return std::nullopt;
    std::int64_t rest = Random::Instance().Range(0, total);
    for (int index = 0; index < std::ssize(weights); ++index) {
        rest -= weights[index];
        if (rest < 0) return index;
    }
    return std::nullopt;
}

} // namespace

std::vector<LootBox::TableData> LootBox::CreateTableData(const std::vector<int>& ids, const std::vector<int>& values) {
    std::vector<TableData> rows;
    // Surplus ids or values without a partner are ignored.
    for (std::size_t i = 0; i < std::min(ids.size(), values.size()); ++i) rows.push_back({ids[i], values[i]});
    return rows;
}

LootBox LootBox::CreateEquallyLootBox(int count) {
    std::vector<TableData> rows;
    // A negative count must not become a huge size; like 0, it gives an empty table.
    rows.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int id = 0; id < count; ++id) rows.push_back({id, 1});
    return LootBox(std::move(rows));
}

bool LootBox::Bernoulli(float chance) {
    // A chance of 1 or more always succeeds and one of 0 or less never does, both without using up
    // a random number.
    return chance >= 1 || (chance > 0 && Random::Instance().Value() < chance);
}

std::vector<int> LootBox::Draw() {
    std::vector<int> ids;
    if (tableType == TableType::Weight) {
        if (const std::optional<int> row = DrawIndex(Values())) ids.push_back(Take(*row));
        return ids;
    }
    // Goes backwards because `Take` may erase the row, which moves only rows that were already
    // tried. The ids therefore come out in reverse table order.
    for (std::size_t row = table.size(); row-- > 0;) {
        if (Bernoulli(static_cast<float>(table[row].Value) / percent)) ids.push_back(Take(row));
    }
    return ids;
}

int LootBox::DrawOne() {
    const std::vector<int> ids = Draw();
    // 0 also stands for an empty draw, so a table that uses 0 as an id needs `Draw` to tell the
    // two apart.
    return ids.empty() ? 0 : ids.front();
}

std::vector<std::string> LootBox::Simulation(int draws) const {
    // Draws from a copy, so a limited stock here stays whole while the copy's runs down. The
    // shared random numbers do advance.
    LootBox box = *this;
    std::vector<int> order;
    std::map<int, int> counts;
    for (int draw = 0; draw < draws; ++draw) {
        for (const int id : box.Draw()) {
            // Remembers the order in which ids first turned up, as the map would sort them by
            // number.
            if (counts[id]++ == 0) order.push_back(id);
        }
    }
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (const int id : order) lines.push_back(fmt::format("{}:{}", id, counts[id]));
    return lines;
}

std::vector<std::string> LootBox::Probability() const {
    // Weights are measured against their sum and percentages against 100: a value of 30 is 0.25 in
    // weights totalling 120, but 0.3 as a percentage.
    const auto whole = static_cast<float>(tableType == TableType::Weight ? Total(Values()) : percent);
    std::vector<TableData> rows = table;
    // Largest first; rows of equal value keep their table order.
    std::ranges::stable_sort(rows, std::greater(), &TableData::Value);
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const TableData& row : rows) {
        lines.push_back(fmt::format("[{}, {}]", row.DataId, FloatText(static_cast<float>(row.Value) / whole)));
    }
    return lines;
}

std::string LootBox::ToString() const {
    return fmt::format("Table:{} Stock:{}", EnumName(tableType), EnumName(stockType));
}

std::vector<int> LootBox::Values() const {
    std::vector<int> values;
    for (const TableData& row : table) values.push_back(row.Value);
    return values;
}

int LootBox::Take(std::size_t row) {
    // The id has to be read before the row is erased.
    const int id = table[row].DataId;
    if (stockType == StockType::Limited) table.erase(table.begin() + static_cast<std::ptrdiff_t>(row));
    return id;
}

// When the weights do not add up to more than 0, this logs an error and returns 0, which looks the
// same as drawing the first entry.
int Utility::GetLottelyResultIndex(const std::vector<int>& weights) {
    const std::optional<int> index = DrawIndex(weights);
    if (!index) KTLog::Error("不正な抽選比率");
    return index.value_or(0);
}
