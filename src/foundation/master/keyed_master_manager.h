#pragma once

#include <string_view>
#include <unordered_map>

#include "foundation/master/master_manager.h"

/// The manager of a table that is read too often to scan: its rows are indexed by their text field `key`, and the first
/// row of a key wins.
template <class TManager, class Table>
class KeyedMasterManager : public MasterManager<TManager, Table> {
public:
    using Row = typename Table::Master;

    const Row* FindByKey(std::string_view key) const {
        const auto found = AllDict.find(key);
        return found == AllDict.end() ? nullptr : found->second;
    }

    /// The default row when the key is absent.
    const Row& GetByKey(std::string_view key) const {
        const Row* row = FindByKey(key);
        return row ? *row : this->Default();
    }

protected:
    explicit KeyedMasterManager(UnevenLines uneven = UnevenLines::EndImport) : MasterManager<TManager, Table>(uneven) {
        ConvertListToDict();
    }

private:
    /// Indexes the rows in source order, so that a later row of a key that is already there is unreachable by key.
    void ConvertListToDict() {
        AllDict.clear();
        for (const Row& row : this->All()) AllDict.emplace(row.key, &row);
    }

    std::unordered_map<std::string_view, const Row*> AllDict;
};
