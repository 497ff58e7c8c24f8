#pragma once

#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

/// The player's settings, as they are saved: three volumes, four switches and the language. Nothing is cached, and
/// applying a setting is up to whoever changes it.
class Config final {
public:
    NAMED_MEMBER_ENUM(CONFIG_TYPE, BGM, SE, NOTIFICATION, LOW_BATTERY, VIBRATION, ROULETTE, VOICE, LANGUAGE);

    Config() = delete;

    /// Clear at first. Set, it turns `NOTIFICATION` and `ROULETTE` off, but `LOW_BATTERY` and `VIBRATION` on.
    static bool GetDisableFlag(CONFIG_TYPE type);
    static void SetDisableFlag(CONFIG_TYPE type, bool flag);
    static bool GetFlag(CONFIG_TYPE type) { return !GetDisableFlag(type); }

    /// A volume from 0 to 1; 1 at first.
    static float GetConfigValue(CONFIG_TYPE type);
    static void SetConfigValue(CONFIG_TYPE type, float value);

    static std::string GetConfigString(CONFIG_TYPE type);
    static void SetConfigString(CONFIG_TYPE type, std::string_view value);

    static std::string GetDisableFlagSaveKey(CONFIG_TYPE type);
    static std::string GetConfigValueSaveKey(CONFIG_TYPE type);
};
