/*
 * Fills row lists from registered override texts and then from the content's table. Each import
 * appends to the same list, so the order of the sources decides which row a first-match lookup
 * finds.
 */
#include "foundation/master/master_tables.h"

#include "engine/core/misses.h"
#include "foundation/assets/asset_bundle_cache.h"

void MasterTables::Load(std::string_view rowName, ValueRef rows, UnevenLines uneven) const {
    const std::string tableName = std::string(rowName) + "Table";
    const auto import = [&](std::string_view csv) {
        if (const auto error = Import(csv, rows, uneven)) Misses::Report("table", tableName + ", " + *error);
    };

    if (const auto found = overrides.find(rowName); found != overrides.end()) {
        for (const std::string& csv : found->second.sources) import(csv);
        if (found->second.replacesTable) return;
    }
    if (const std::optional<std::string> csv = AssetBundleCache::Instance().LoadDataTable(tableName)) {
        import(*csv);
    } else {
        Misses::Report("table", tableName);
    }
}

void MasterTables::Replace(std::string_view rowName, std::string csv) {
    // Assigning the whole entry also discards rows that were prepended earlier.
    overrides[std::string(rowName)] = {.sources = {std::move(csv)}, .replacesTable = true};
    DropAll();
}

void MasterTables::Prepend(std::string_view rowName, std::string csv) {
    // An entry that already replaces the table keeps doing so, and the new rows go ahead of the
    // replacement's.
    std::vector<std::string>& sources = overrides[std::string(rowName)].sources;
    sources.insert(sources.begin(), std::move(csv));
    DropAll();
}
