#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/master/keyed_master_manager.h"

struct ConstMaster {
    std::string key;
    /// Never read: numbers too are written in `string_value`.
    int value = 0;
    std::string string_value;
    RECORD_FIELDS(key, value, string_value)
};

using ConstMasterTable = MasterTable<ConstMaster>;

/// The tunable numbers and texts, by name. A constant that is missing or does not parse gives the caller's default; a
/// missing one is also reported to `Misses`.
class ConstMasterManager final : public KeyedMasterManager<ConstMasterManager, ConstMasterTable> {
public:
    static const ConstMasterManager& Instance();

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    /// Reads each int into its place, whose value is the default.
    void ReadInts(std::initializer_list<std::pair<std::string_view, int*>> places) const;
};
