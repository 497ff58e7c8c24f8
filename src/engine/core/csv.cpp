#include "engine/core/csv.h"

#include <algorithm>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The length of the cell that begins the text: up to a comma or line end that no open quote covers.
std::size_t CellLength(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && (text[i] == ',' || text[i] == '\n')) return i;
    }
    return text.size();
}

std::string Unquote(std::string_view cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') return std::string(cell);
    std::string inner;
    for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
        if (cell[i] != '\r') inner += cell[i];
        if (cell[i] == '"' && cell[i + 1] == '"') ++i;
    }
    return inner;
}

} // namespace

std::vector<CsvLine> ParseCsv(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::vector<CsvLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        CsvLine& line = lines.emplace_back(CsvLine{number});
        line.cells.reserve(lines.front().cells.size());
        for (bool more = true; more;) {
            std::string_view cell = text.substr(0, CellLength(text));
            more = cell.size() < text.size() && text[cell.size()] == ',';
            text.remove_prefix(std::min(cell.size() + 1, text.size()));
            if (!more && cell.ends_with('\r')) cell.remove_suffix(1);
            number += static_cast<int>(std::ranges::count(cell, '\n'));
            line.cells.push_back(Unquote(cell));
        }
    }
    return lines;
}
