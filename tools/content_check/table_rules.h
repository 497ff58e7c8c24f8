#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content_check/source_table.h"

class ContentCheck;

/// What must hold for the rows of one table, beyond cells that parse.
///
/// A rule about a column passes over the values that name nothing, "" and "0", and takes each element of a list. Where
/// it takes a pattern, the value is put into that first: "SERVANT_NAME_{:03}".
class TableRules final {
public:
    /// What is wrong with a row; empty when nothing is.
    using Judge = std::function<std::string(const SourceRow& row, std::size_t index)>;

    template <Record Row>
    TableRules(ContentCheck& check, std::shared_ptr<std::vector<Row>> list)
        : check(check), typedRows(ValueRef::Of(*list)), typedRowsOwner(std::move(list)) {}

    /// No two rows have the same values in these columns.
    template <class... Columns>
    TableRules& Unique(Columns... columns) {
        return UniqueTogether({columns...});
    }
    TableRules& RefersTo(std::string column, std::string table, std::string tableColumn);
    TableRules& Text(std::string column, std::string pattern = "{}");
    /// A picture in that folder of content/art.
    TableRules& Sprite(std::string column, std::string folder, std::string pattern = "{}");
    /// A figure in that folder of content/figures.
    TableRules& Figure(std::string column, std::string folder, std::string pattern = "{}");
    TableRules& Effect(std::string column, std::string pattern = "{}");
    /// A clip of "BGM", "SE" or "Voice".
    TableRules& Sound(std::string column, std::string kind, std::string pattern = "{}");

    /// Any other rule: it returns what is wrong with a row, or the empty text.
    template <Record Row>
    TableRules& Rule(std::function<std::string(const Row&)> rule) {
        return Add([this, rule](const SourceRow&, std::size_t i) { return rule(typedRows.As<std::vector<Row>>()[i]); });
    }

    /// A rule about the rows together, such as that some row has a value. It is told at the first row and ignores
    /// `Where`.
    template <Record Row>
    TableRules& Together(std::function<std::string(const std::vector<Row>&)> rule) {
        judges.push_back([this, rule](const SourceRow&, std::size_t i) {
            return i == 0 ? rule(typedRows.As<std::vector<Row>>()) : "";
        });
        return *this;
    }

    /// The rules that follow, up to the next `Where`, hold only for rows with that value.
    TableRules& Where(std::string column, std::string value);

private:
    friend class ContentCheck;

    TableRules& Add(Judge judge);
    TableRules& UniqueTogether(std::vector<std::string> columns);
    TableRules& Names(std::string column, std::string pattern, std::string what,
                      std::function<bool(const std::string&)> exists);
    TableRules& File(std::string column, std::string pattern, std::filesystem::path folder, std::string extension);

    ContentCheck& check;
    ValueRef typedRows;
    std::shared_ptr<void> typedRowsOwner;
    std::vector<SourceRow> rows;
    std::vector<Judge> judges;
    /// The columns that the rules speak of, which must all be fields.
    std::vector<std::string> namedColumns;
    std::function<bool(const SourceRow&)> applies = [](const SourceRow&) { return true; };
};
