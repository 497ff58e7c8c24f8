/*
 * Turns each declared rule into a judge, a function that is stored now and called later for each
 * row. Most rules narrow down to Names, which fills a pattern with the value and asks whether the
 * result exists, and Add stores the judge together with the condition then in force. The order of
 * the calls therefore matters: a Where affects only what is declared after it.
 */
#include "content_check/table_rules.h"

#include <fmt/format.h>

#include "content_check/content_check.h"
#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace {

// Passes a value on as a number only if it reads the same when written back. "7" becomes a number,
// so {:03} gives 007, while "007" stays text and keeps its zeros under {}.
std::string Fill(const std::string& pattern, const std::string& value) {
    const std::optional<int> number = ParseInt(value);
    const bool isNumber = number && std::to_string(*number) == value;
    return isNumber ? fmt::format(fmt::runtime(pattern), *number) : fmt::format(fmt::runtime(pattern), value);
}

} // namespace

TableRules& TableRules::Add(Judge judge) {
    // Takes a copy of the condition as it is now. Reading the member later instead would put every
    // rule under the last Where. The index still counts all rows, not just those that meet the
    // condition.
    judges.push_back([applies = applies, judge = std::move(judge)](const SourceRow& row, std::size_t index) {
        return applies(row) ? judge(row, index) : "";
    });
    return *this;
}

TableRules& TableRules::Where(std::string column, std::string value) {
    namedColumns.push_back(column);
    // Replaces the former condition and does not add to it. A list is compared as a whole, so
    // "1,2" matches only a row with exactly these elements in this order.
    applies = [=](const SourceRow& row) { return row.Joined(column) == value; };
    return *this;
}

TableRules& TableRules::UniqueTogether(std::vector<std::string> columns) {
    namedColumns.insert(namedColumns.end(), columns.begin(), columns.end());
    // The judge remembers the rows it has seen, so it can go over a table only once; a second pass
    // would call every row a duplicate. Rows that Where leaves out are not remembered.
    return Add([columns, places = std::map<std::string, std::string>()](const SourceRow& row, std::size_t) mutable {
        std::vector<std::string> parts;
        parts.reserve(columns.size());
        for (const std::string& column : columns) parts.push_back(column + " " + row.Joined(column));
        // An entry that exists is not overwritten, so a third equal row also points to the first.
        const auto [first, isNew] = places.emplace(text::Join(parts, ", "), row.place);
        return isNew ? "" : fmt::format("duplicate {}, first at {}", first->first, first->second);
    });
}

TableRules& TableRules::Names(std::string column, std::string pattern, std::string what,
                              std::function<bool(const std::string&)> exists) {
    namedColumns.push_back(column);
    return Add([=](const SourceRow& row, std::size_t) {
        std::vector<std::string> missing;
        // This throws for a column that is no field, so `namedColumns` has to be checked before
        // the judges run.
        for (const std::string& value : row.values.at(column)) {
            if (!value.empty() && value != "0" && !exists(Fill(pattern, value)))
                missing.push_back(Fill(pattern, value));
        }
        return missing.empty() ? "" : fmt::format("{}: no {} {}", column, what, text::Join(missing, ", "));
    });
}

TableRules& TableRules::RefersTo(std::string column, std::string table, std::string tableColumn) {
    // The other table is asked when a row is judged and not at the declaration, so it may be
    // declared later.
    return Names(column, "{}", fmt::format("{} with {}", table, tableColumn),
                 [=, this](const std::string& value) { return check.HasValue(table, tableColumn, value); });
}

TableRules& TableRules::Text(std::string column, std::string pattern) {
    return Names(column, pattern, "text",
                 [this](const std::string& key) { return check.HasValue("StringMaster", "key", key); });
}

TableRules& TableRules::File(std::string column, std::string pattern, std::filesystem::path folder,
                             std::string extension) {
    // The extension joins the pattern before the value is filled in: 7 with {:03} and .svg looks
    // for 007.svg.
    return Names(column, pattern + extension, fmt::format("file in {} named", folder.filename().string()),
                 [=](const std::string& name) { return FileExists(folder / name); });
}

TableRules& TableRules::Sprite(std::string column, std::string folder, std::string pattern) {
    return File(column, pattern, check.Folders().content / "art" / folder, ".svg");
}

TableRules& TableRules::Figure(std::string column, std::string folder, std::string pattern) {
    return File(column, pattern, check.Folders().content / "figures" / folder, ".svg");
}

TableRules& TableRules::Effect(std::string column, std::string pattern) {
    return File(column, pattern, check.Folders().content / "effects", ".json");
}

TableRules& TableRules::Sound(std::string column, std::string kind, std::string pattern) {
    return File(column, pattern, check.Folders().built / "resources/Audio" / kind, ".ogg");
}
