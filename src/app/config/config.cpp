/*
 * Reads and writes each setting straight through SaveWrapper, under a fixed prefix followed by the
 * setting's name. Switches have one prefix; volumes and texts share the other, so one setting
 * can't hold both a number and a text.
 */
#include "app/config/config.h"

#include <fmt/format.h>

#include "foundation/save/save_wrapper.h"

bool Config::GetDisableFlag(CONFIG_TYPE type) {
    return SaveWrapper::GetBool(GetDisableFlagSaveKey(type));
}

void Config::SetDisableFlag(CONFIG_TYPE type, bool flag) {
    SaveWrapper::SetBool(GetDisableFlagSaveKey(type), flag);
}

float Config::GetConfigValue(CONFIG_TYPE type) {
    return SaveWrapper::GetFloat(GetConfigValueSaveKey(type), 1);
}

void Config::SetConfigValue(CONFIG_TYPE type, float value) {
    SaveWrapper::SetFloat(GetConfigValueSaveKey(type), value);
}

std::string Config::GetConfigString(CONFIG_TYPE type) {
    return SaveWrapper::GetString(GetConfigValueSaveKey(type));
}

void Config::SetConfigString(CONFIG_TYPE type, std::string_view value) {
    SaveWrapper::SetString(GetConfigValueSaveKey(type), value);
}

std::string Config::GetDisableFlagSaveKey(CONFIG_TYPE type) {
    return fmt::format("CONFIG_DISABLE_FLAG_SAVE_KEY{}", EnumName(type));
}

std::string Config::GetConfigValueSaveKey(CONFIG_TYPE type) {
    // BGM gives CONFIG_VALUE_SAVE_KEYBGM; renaming an enumerator would lose the value saved under
    // its old name.
    return fmt::format("CONFIG_VALUE_SAVE_KEY{}", EnumName(type));
}
