#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/record.h"

struct SaveBytes {
    std::string bytes;
    RECORD_FIELDS(bytes)
    bool operator==(const SaveBytes&) const = default;
};

/// The value of one save entry. The position of a kind in this list is written to the files: add new ones at the end.
using SaveValue =
    std::variant<bool, int, float, std::string, DateTime, std::vector<std::string>, std::vector<int>, SaveBytes>;

using SaveEntries = std::map<std::string, SaveValue>;

/// An entry's bytes: its kind, its value in MessagePack, and a checksum of both in hexadecimal.
std::string EncodeSaveValue(const SaveValue& value);
std::optional<SaveValue> DecodeSaveValue(std::string_view bytes);
