/*
 * Converts between the values a ValueRef describes and Json, recursing through containers in both
 * directions. WriteJson turns scalars into Json itself and hands the rest to WriteContainer, which
 * calls it back for the children. ReadJson picks a reader by the kind of the target, and the
 * container readers call it again for their members. They gather the results without stopping, so
 * one misfit does not keep later members from being read.
 */
#include "engine/core/record_json.h"

#include "engine/core/date_time.h"

namespace {

using Kind = ValueRef::Kind;

Json WriteContainer(ValueRef value) {
    const std::vector<ValueRef> children = value.Children();
    if (value.GetKind() == Kind::Optional) return children.empty() ? Json() : WriteJson(children.front());
    Json json = value.GetKind() == Kind::List ? Json::Array() : Json::Object();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (value.GetKind() == Kind::List) {
            json.Add(WriteJson(children[i]));
        } else if (value.GetKind() == Kind::Record) {
            json.Set(value.FieldNames()[i], WriteJson(children[i]));
        } else if (i % 2 == 1) {
            // A map's children alternate between key and value: at i = 1 the name is child 0 and
            // the value child 1, while even positions write nothing.
            json.Set(children[i - 1].ToText(), WriteJson(children[i]));
        }
    }
    return json;
}

bool ReadScalar(const Json& json, ValueRef value) {
    if (json.IsArray() || json.IsObject()) return false;
    if (json.IsString()) return value.SetFromText(json.AsString());
    // Only an integer counts as ticks here; a text has already gone to SetFromText.
    if (value.GetKind() == Kind::DateTime && json.IsInteger()) {
        value.As<DateTime>() = DateTime::FromTicks(json.AsInt64());
        return true;
    }
    // A whole number that was written with a point still fits an integer field.
    const bool whole = json.AsInt64() != 0 || json == Json(0.0);
    return value.SetFromText(whole ? std::to_string(json.AsInt64()) : json.Dump());
}

bool ReadList(const Json& json, ValueRef list) {
    // ReadJson checks for an array before it calls this, so JSON of another type leaves the old
    // items in place.
    list.Clear();
    bool fits = true;
    for (const Json& item : json.Items()) fits &= ReadJson(item, list.Add());
    return fits;
}

bool ReadMap(const Json& json, ValueRef map) {
    map.Clear();
    bool fits = true;
    for (const auto& [key, member] : json.Members()) {
        const std::optional<ValueRef> value = map.Insert(key);
        // A key that Insert refuses makes the result false, and the && keeps the empty optional
        // from being dereferenced.
        fits &= value && ReadJson(member, *value);
    }
    return fits;
}

// The record is not cleared first, unlike a list or map, which is how fields without a member keep
// their values.
bool ReadRecord(const Json& json, ValueRef record) {
    const std::vector<ValueRef> fields = record.Children();
    bool fits = true;
    for (const auto& [name, member] : json.Members()) {
        if (const std::optional<std::size_t> index = record.FieldIndex(name)) fits &= ReadJson(member, fields[*index]);
    }
    return fits;
}

} // namespace

Json WriteJson(ValueRef value) {
    switch (value.GetKind()) {
    case Kind::Bool: return value.As<bool>();
    case Kind::Int: return value.As<int>();
    case Kind::Int64: return value.As<std::int64_t>();
    case Kind::Float: return value.As<float>();
    case Kind::Double: return value.As<double>();
    case Kind::String:
    case Kind::BigInt: return value.ToText();
    case Kind::DateTime: return value.As<DateTime>().Ticks();
    case Kind::Enum: return value.GetEnum();
    default: return WriteContainer(value);
    }
}

bool ReadJson(const Json& json, ValueRef value) {
    // Null is accepted before the kinds are told apart, so a null in an array still adds an item,
    // left as Add() made it.
    if (json.IsNull()) {
        if (value.GetKind() == Kind::Optional) value.Clear();
        return true;
    }
    switch (value.GetKind()) {
    case Kind::Optional: return ReadJson(json, value.Add());
    case Kind::List: return json.IsArray() && ReadList(json, value);
    case Kind::Map: return json.IsObject() && ReadMap(json, value);
    case Kind::Record: return json.IsObject() && ReadRecord(json, value);
    default: return ReadScalar(json, value);
    }
}
