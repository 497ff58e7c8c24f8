#pragma once

#include "engine/core/record.h"

/// MessagePack: a record is an array of its fields in order, an absent optional nil, and an integer as short as it
/// goes.
std::string WriteMsgPack(ValueRef value);

/// Fills the value; false for bytes that do not decode to it. Elements past a record's last field are skipped, and
/// fields past the last element become zero, whatever their initialisers say.
bool ReadMsgPack(std::string_view bytes, ValueRef value);

template <class T>
std::string ToMsgPack(const T& value) {
    return WriteMsgPack(ValueRef::Of(value));
}

template <class T>
std::optional<T> FromMsgPack(std::string_view bytes) {
    T value{};
    if (!ReadMsgPack(bytes, ValueRef::Of(value))) return std::nullopt;
    return value;
}
