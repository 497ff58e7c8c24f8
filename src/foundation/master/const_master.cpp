/*
 * Finds constants by key and parses their text anew on each call. The number getters go through
 * GetString, so a missing key is reported in one place.
 */
#include "foundation/master/const_master.h"

#include "engine/core/misses.h"
#include "engine/core/number_text.h"

const ConstMasterManager& ConstMasterManager::Instance() {
    return MasterManager::Instance();
}

std::string ConstMasterManager::GetString(std::string_view key, std::string_view defaultValue) const {
    if (const ConstMaster* row = FindByKey(key)) return row->string_value;
    Misses::Report("constant", key);
    return std::string(defaultValue);
}

int ConstMasterManager::GetInt(std::string_view key, int defaultValue) const {
    return ParseInt(GetString(key)).value_or(defaultValue);
}

void ConstMasterManager::ReadInts(std::initializer_list<std::pair<std::string_view, int*>> places) const {
    // The old value is read before it is overwritten, so each int must be initialized; one holding
    // 5 keeps 5 if its key is missing.
    for (const auto& [key, place] : places) *place = GetInt(key, *place);
}

float ConstMasterManager::GetFloat(std::string_view key, float defaultValue) const {
    return ParseFloat(GetString(key)).value_or(defaultValue);
}
