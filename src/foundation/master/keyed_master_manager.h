#pragma once

#include <string_view>
#include <unordered_map>

#include "foundation/master/master_manager.h"

/// The manager of a table that is read too often to scan: its rows are indexed by their text field `key`, and the first
/// row of a key wins.
template <class Manager, class Row>
class KeyedMasterManager : public MasterManager<Manager, Row> {
public:
    const Row* FindByKey(std::string_view key) const {
        const auto found = rowsByKey.find(key);
        return found == rowsByKey.end() ? nullptr : found->second;
    }

    /// The default row when the key is absent.
    const Row& GetByKey(std::string_view key) const {
        const Row* row = FindByKey(key);
        return row ? *row : this->Default();
    }

protected:
    explicit KeyedMasterManager(UnevenLines uneven = UnevenLines::EndImport) : MasterManager<Manager, Row>(uneven) {
        for (const Row& row : this->All()) rowsByKey.emplace(row.key, &row);
    }

private:
    std::unordered_map<std::string_view, const Row*> rowsByKey;
};
