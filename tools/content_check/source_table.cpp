/*
 * Finds the CSV files behind each table and reads them into two lists that run side by side: the
 * typed rows and their values as text. ReadSourceTable checks the header, then has ReadRow fill a
 * new typed record from each line and turn its fields back into text for the rules. Faults are
 * collected and reading goes on, so one run shows as many as it can.
 */
#include "content_check/source_table.h"

#include <fmt/format.h>

#include "engine/core/csv.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "foundation/master/table_import.h"

namespace fs = std::filesystem;

namespace {

/// The first column of a generated table may name the file and line that each row was made from.
constexpr std::string_view placeColumn = "@place";

std::vector<std::string> ValuesOf(ValueRef field) {
    if (field.IsScalar()) return {field.ToText()};
    std::vector<std::string> values;
    for (const ValueRef element : field.Children()) values.push_back(element.ToText());
    return values;
}

// Sets the field, then refuses some cells that SetField lets through. A bool must be written 0, 1
// or true in any case, and an enum's value must have a name. An empty cell is fine wherever
// SetField takes it.
bool ReadCell(ValueRef field, const std::string& cell) {
    if (!SetField(field, cell)) return false;
    if (cell.empty()) return true;
    if (field.GetKind() == ValueRef::Kind::Bool) return cell == "0" || cell == "1" || text::ToLower(cell) == "true";
    return !field.EnumNames() || !field.EnumNames()->NameOf(field.GetEnum()).empty();
}

// The line must have as many cells as the header, which the caller has checked. A bad cell is
// reported but the row is still made.
SourceRow ReadRow(const CsvLine& header, const CsvLine& line, std::string place, ValueRef typedRow, Faults& faults) {
    const std::vector<ValueRef> fields = typedRow.Children();
    for (std::size_t column = 0; column < header.cells.size(); ++column) {
        // A column that is no field is passed over here, since the header check has reported it
        // once for the whole file.
        const std::optional<std::size_t> field = typedRow.FieldIndex(header.cells[column]);
        if (field && !ReadCell(fields[*field], line.cells[column])) {
            faults.push_back(fmt::format("{}: bad {} \"{}\"", place, header.cells[column], line.cells[column]));
        }
    }
    SourceRow row{std::move(place)};
    // The values come from the typed fields and not from the cells, so a field without a column
    // has an entry too, holding what the new record started with.
    for (std::size_t i = 0; i < fields.size(); ++i) row.values.emplace(typedRow.FieldNames()[i], ValuesOf(fields[i]));
    return row;
}

} // namespace

std::string SourceRow::Joined(std::string_view column) const {
    const auto found = values.find(column);
    return found == values.end() ? "" : text::Join(found->second, ",");
}

std::map<std::string, std::vector<fs::path>> FindTableSources(const fs::path& content, const fs::path& built) {
    std::map<std::string, std::vector<fs::path>> sources;
    const auto add = [&](const std::string& table, const fs::path& file) {
        if (file.extension() == ".csv") sources[table].push_back(file);
        // A generator is replaced by its output: tables/ItemMaster.py leads to
        // generated/ItemMaster/ItemMaster.csv in the build folder. The extension is added last, to
        // the whole path.
        if (file.extension() == ".py") sources[table].push_back(built / "generated" / table / file.stem() += ".csv");
    };
    const auto addFolder = [&](const std::string& table, const fs::path& folder) {
        for (const std::string& name : ListFiles(folder)) add(table, folder / name);
    };

    std::error_code noFolder;
    // With the error code, a missing folder gives no entries instead of throwing.
    for (const fs::path& entry : fs::directory_iterator(content / "tables", noFolder)) {
        if (entry.extension() == ".py" && !entry.stem().string().ends_with("Master")) continue; // a shared module
        fs::is_directory(entry) ? addFolder(entry.stem(), entry) : add(entry.stem(), entry);
    }
    const fs::path stories = built / "generated/stories";
    for (const std::string& name : ListFiles(stories)) add(fs::path(name).stem(), stories / name);
    // Gives the texts an entry even if no file for them is found.
    sources.try_emplace("StringMaster");
    addFolder("StringMaster", content / "text");
    return sources;
}

void ReadSourceTable(const fs::path& file, ValueRef typedRows, std::vector<SourceRow>& rows, Faults& faults) {
    const std::vector<CsvLine> lines = ParseCsv(ReadFile(file).value_or(""));
    // A file that cannot be read counts as empty and so ends here as well.
    if (lines.empty()) return faults.push_back(fmt::format("{}:1: no header", file.string()));

    const CsvLine& header = lines.front();
    // A record added only to ask which columns are fields. It must be gone before the rows are
    // read, or each typed row would stand one place after its source row and the rules would judge
    // the wrong one.
    const ValueRef sample = typedRows.Add();
    for (const std::string& column : header.cells) {
        if (!column.empty() && column != placeColumn && !sample.FieldIndex(column)) {
            faults.push_back(fmt::format("{}:1: unknown column {}", file.string(), column));
        }
    }
    typedRows.RemoveLast();

    for (const CsvLine& line : std::span(lines).subspan(1)) {
        if (line.cells.size() == 1 && line.cells.front().empty()) continue; // the build drops empty lines
        const std::string place =
            header.cells.front() == placeColumn ? line.cells.front() : fmt::format("{}:{}", file.string(), line.number);
        // A line goes into both lists or into neither, which keeps their indexes equal.
        if (line.cells.size() == header.cells.size()) {
            rows.push_back(ReadRow(header, line, place, typedRows.Add(), faults));
        } else {
            faults.push_back(fmt::format("{}: {} cells for {} columns", place, line.cells.size(), header.cells.size()));
        }
    }
}
