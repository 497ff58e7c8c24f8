#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/record.h"

/// Writes a record out for developers.
class VarDump final {
public:
    VarDump() = delete;

    /// "name: value" for each field, with the values as `toText(name, value)` writes them.
    static std::vector<std::string> GetDumpStringList(ValueRef record, const auto& toText) {
        std::vector<std::string> lines;
        for (const ValueRef& value : record.Children()) {
            const std::string_view name = record.FieldNames()[lines.size()];
            lines.push_back(fmt::format("{}: {}", name, toText(name, value)));
        }
        return lines;
    }

    static std::vector<std::string> GetDumpStringList(ValueRef record) {
        return GetDumpStringList(record, [](std::string_view, ValueRef value) { return value.ToText(); });
    }

    /// Silent, like the rest of the log below warnings.
    static void LogDump(ValueRef) {}
};
