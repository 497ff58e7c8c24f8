#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record.h"

/// Converts one cell and stores it; false when it does not parse. An empty cell is zero, empty or absent. A bool is
/// true unless the cell is "0", an enum is its name or number, and a list is its elements with commas between, or "0".
bool SetField(ValueRef field, std::string_view cell);

/// What a line with more or fewer cells than the header does.
enum class UnevenLines { EndImport, Taken };

/// Appends a row to `rows`, a list of records, for each line after the header. Columns are matched to fields by name,
/// and one without a field is ignored. Returns what ended the import early, if anything did; the rows before it stay.
std::optional<std::string> Import(std::string_view csv, ValueRef rows, UnevenLines uneven = UnevenLines::EndImport);
