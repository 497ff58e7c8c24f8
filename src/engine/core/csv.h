#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CsvLine {
    /// Where it begins in the text, from 1.
    int number = 0;
    std::vector<std::string> cells;
};

/// Splits comma-separated text. A cell in double quotes may hold commas, line breaks and doubled double quotes.
/// An empty line has one empty cell.
std::vector<CsvLine> ParseCsv(std::string_view text);
