#pragma once

#include <vector>

#include "foundation/chance/loot_box.h"

/// The row that a wheel will stop on: the first whose `force_time` is this run, else one drawn by `weight`, else the
/// first. Run 0 forces nothing, and without rows the prize is `none`.
template <class Row>
const Row& DrawRoulette(const std::vector<const Row*>& rows, const Row& none, int run = 0) {
    std::vector<int> weights;
    for (const Row* row : rows) {
        if constexpr (requires { row->force_time; }) {
            if (run != 0 && row->force_time == run) return *row;
        }
        weights.push_back(row->weight);
    }
    return rows.empty() ? none : *rows[static_cast<std::size_t>(Utility::GetLottelyResultIndex(weights))];
}
