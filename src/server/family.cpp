/*
 * Reads the built content for the families, as JSON or as CSV rows, and feeds sample lists to
 * subcommands as if an operator had typed them.
 */
#include "server/family.h"

#include "engine/core/csv.h"
#include "engine/core/files.h"

namespace server {

Json ReadContentJson(const Context& context, const std::string& name) {
    const std::filesystem::path file = context.content / "server" / name;
    // An absent file is read as the text "null", which parses, so only a file with broken content
    // throws.
    const std::optional<Json> json = Json::Parse(ReadFile(file).value_or("null"));
    if (!json) throw std::runtime_error(file.string() + " is not JSON");
    return *json;
}

std::vector<Json> ReadContentCsv(const Context& context, const std::filesystem::path& file) {
    const std::vector<CsvLine> lines = ParseCsv(ReadFile(context.content / file).value_or(""));
    std::vector<Json> rows;
    // The first line holds the column names. With no lines at all the loop never runs, so front()
    // is not reached.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string>& names = lines.front().cells;
        const std::vector<std::string>& cells = lines[line].cells;
        // A line whose cells do not match the header one to one is skipped without an error.
        if (cells.size() != names.size()) continue;
        Json& row = rows.emplace_back();
        for (std::size_t column = 0; column < names.size(); ++column) row.Set(names[column], cells[column]);
    }
    return rows;
}

std::vector<Json> ReadMasterTable(const Context& context, std::string_view table) {
    return ReadContentCsv(context, "resources/Master/" + std::string(table) + "TableAsset.csv");
}

void RunForSamples(Context& context, const std::string& name, std::string (*command)(Context&, const Fields&)) {
    const Json samples = ReadContentJson(context, name);
    for (const Json& sample : samples.Items()) {
        Fields fields;
        for (const auto& [field, value] : sample.Members()) {
            // Fields hold only text, so a number such as 5 becomes "5".
            fields.Set(field, value.IsString() ? value.AsString() : value.Dump());
        }
        command(context, fields);
    }
}

} // namespace server
