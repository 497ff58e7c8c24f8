#pragma once

#include "engine/core/json.h"
#include "engine/core/record.h"

/// A record becomes an object with its field names, a map an object, an absent optional null, an enum its number, a
/// BigInt its decimal text and a DateTime its ticks.
Json WriteJson(ValueRef value);

/// Fills the value. Unknown members are ignored, and a field that is missing or null keeps what it had (an optional
/// becomes absent). Numbers may come as texts and texts as numbers. False when something does not fit its field; the
/// rest is still read.
bool ReadJson(const Json& json, ValueRef value);

template <class T>
Json ToJson(const T& value) {
    return WriteJson(ValueRef::Of(value));
}

/// A record, or a list or map of anything a record may hold; nothing when the JSON does not fit it.
template <class T>
std::optional<T> FromJson(const Json& json) {
    T value{};
    if (json.IsNull() || !ReadJson(json, ValueRef::Of(value))) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text).value_or(Json()));
}
