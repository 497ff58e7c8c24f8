#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/shared_group.h"
#include "foundation/master/table_import.h"

/// Loads the master tables and keeps their managers.
class MasterTables final {
public:
    static MasterTables& Instance() { return Shared<MasterTables>(); }

    template <class Manager>
    Manager& GetManager() {
        return managers.Get<Manager>();
    }

    /// Makes every manager load its table afresh on its next use, as the downloaded content has changed. Rows that were
    /// handed out before stay valid.
    void DropAll() { managers.DropAll(); }

    /// Fills a list of rows from the table of a row struct, such as "BossMaster". A table that is missing stays empty,
    /// and is reported to `Misses`.
    void Load(std::string_view rowName, ValueRef rows, UnevenLines uneven) const;

    /// Uses these rows in place of the content's table.
    void Replace(std::string_view rowName, std::string csv);
    /// Puts these rows before the table's own, so that lookups find them first.
    void Prepend(std::string_view rowName, std::string csv);

private:
    struct Override {
        std::vector<std::string> sources;
        bool replacesTable = false;
    };

    SharedGroup managers;
    std::map<std::string, Override, std::less<>> overrides;
};
