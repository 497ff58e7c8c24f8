/*
 * Reads CSV text into records whose types are known only through ValueRef. Import matches the
 * header to fields by name and passes each cell to SetField, which calls itself for the content of
 * optionals and the elements of lists.
 */
#include "foundation/master/table_import.h"

#include <algorithm>

#include "engine/core/csv.h"
#include "engine/core/text.h"

namespace {

using Kind = ValueRef::Kind;

bool SetList(ValueRef list, std::string_view cell) {
    std::string packed(cell);
    std::erase(packed, ' ');
    // A lone "0" means no elements, so a list of one zero cannot be written this way; "0,0" gives
    // two zeros.
    if (packed == "0") return true;
    return std::ranges::all_of(text::SplitNonEmpty(packed, ","),
                               [&](std::string_view part) { return SetField(list.Add(), part); });
}

} // namespace

bool SetField(ValueRef field, std::string_view cell) {
    // Lists and optionals are emptied first because they are filled with Add, which would
    // otherwise extend the old content. A scalar is simply overwritten.
    if (cell.empty() || !field.IsScalar()) field.Clear();
    if (cell.empty()) return true;
    switch (field.GetKind()) {
    case Kind::Bool: field.As<bool>() = cell != "0"; return true;
    case Kind::Optional: return SetField(field.Add(), cell);
    case Kind::List: return SetList(field, cell);
    default: return field.SetFromText(cell);
    }
}

std::optional<std::string> Import(std::string_view csv, ValueRef rows, UnevenLines uneven) {
    const std::vector<CsvLine> lines = ParseCsv(csv);
    if (lines.empty()) return std::nullopt;
    const std::vector<std::string>& header = lines.front().cells;
    std::vector<std::optional<std::size_t>> fieldOfColumn;

    for (const CsvLine& line : std::span(lines).subspan(1)) {
        const std::vector<std::string>& cells = line.cells;
        // A blank line, or a single cell under several columns, ends the table without an error,
        // and the lines after it are not read.
        if (cells.size() == 1 && (header.size() > 1 || cells.front().empty())) break;
        if (cells.size() != header.size() && uneven == UnevenLines::EndImport) {
            return fmt::format("line {}: {} cells for {} columns", line.number, cells.size(), header.size());
        }
        const ValueRef row = rows.Add();
        // Field indexes are looked up through a row, so this waits for the first one and is then
        // reused for the rest.
        if (fieldOfColumn.empty()) {
            for (const std::string& name : header) fieldOfColumn.push_back(row.FieldIndex(name));
        }
        const std::vector<ValueRef> fields = row.Children();
        // With uneven lines taken, surplus cells are ignored and fields without a cell keep their
        // defaults.
        for (std::size_t column = 0; column < std::min(cells.size(), header.size()); ++column) {
            if (fieldOfColumn[column] && !SetField(fields[*fieldOfColumn[column]], cells[column])) {
                // The half-filled row is removed, so the list keeps only complete rows.
                rows.RemoveLast();
                return fmt::format("line {}: bad {} \"{}\"", line.number, header[column], cells[column]);
            }
        }
    }
    return std::nullopt;
}
