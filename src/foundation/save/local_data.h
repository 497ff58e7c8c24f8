#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record_msgpack.h"
#include "foundation/save/save_wrapper.h"

namespace framework {

/// Keeps whole records encrypted: the record's MessagePack under AES-128-CBC, with a key derived from
/// `Settings::recordPassword`. Fields are stored by position, so new ones go at the end of the field list.
///
/// A record that is missing or cannot be read back loads as a new one, and its entry stays until the next save.
class LocalData final {
public:
    LocalData() = delete;

    template <Record T>
    static T LoadFromEs2(std::string_view key) {
        return Decode<T>(SaveWrapper::GetBytes(key));
    }

    template <Record T>
    static void SaveToES2(const T& record, std::string_view key) {
        SaveWrapper::SetBytes(key, Encrypt(ToMsgPack(record)));
    }

    // The same, in a file of the data folder instead of a save entry.

    template <Record T>
    static T Load(std::string_view fileName) {
        return Decode<T>(ReadBytes(fileName));
    }

    template <Record T>
    static bool Save(const T& record, std::string_view fileName) {
        return WriteBytes(fileName, Encrypt(ToMsgPack(record)));
    }

    static bool Exist(std::string_view fileName);
    static void Delete(std::string_view fileName);
    static void CleanTempFile();

private:
    template <Record T>
    static T Decode(const std::optional<std::string>& stored) {
        return FromMsgPack<T>(Decrypt(stored.value_or("")).value_or("")).value_or(T());
    }

    static std::string Encrypt(std::string_view plain);
    static std::optional<std::string> Decrypt(std::string_view stored);
    static std::optional<std::string> ReadBytes(std::string_view fileName);
    static bool WriteBytes(std::string_view fileName, std::string_view bytes);
};

} // namespace framework

using framework::LocalData;
