#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/record_json.h"
#include "foundation/settings.h"

/// Keeps a record among the device's preferences, which a backup, a restore and a wipe of the save leave alone.
class ClassSave final {
public:
    ClassSave() = delete;

    template <Record T>
    static bool Save(std::string_view key, const T& record) {
        return ReplaceFile(PathOf(key), EncodeBase64(ToJson(record).Dump()));
    }

    template <Record T>
    static std::optional<T> Load(std::string_view key) {
        return ParseJson<T>(DecodeBase64(ReadFile(PathOf(key)).value_or("")).value_or(""));
    }

private:
    static std::filesystem::path PathOf(std::string_view key) {
        return Settings::Instance().dataFolder / "preferences" / EncodeHex(key);
    }
};
