/*
 * Reads, writes, clears and grows a value through an untyped address and a table describing its
 * type. Scalars are handled here by casting the address to the type their kind stands for;
 * containers and records go through the table's function pointers. SetFromText also serves Clear
 * for several scalars and the parsing of map keys on Insert. A reference owns nothing, so the
 * value must outlive it, and its const methods still change that value.
 */
#include "engine/core/record.h"

#include <algorithm>
#include <cstring>

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "engine/core/number_text.h"
#include "engine/core/record_json.h"

namespace {

template <class T>
bool Assign(T& field, std::optional<T> parsed) {
    // A failed parse leaves the field untouched.
    if (parsed) field = std::move(*parsed);
    return parsed.has_value();
}

std::optional<bool> ParseFlag(std::string_view text) {
    if (text == "0" || text == "1") return text == "1";
    return ParseBool(text);
}

} // namespace

ValueRef::Kind ValueRef::GetKind() const {
    return type->kind;
}

int ValueRef::GetEnum() const {
    int value = 0;
    // The enum's own type is unknown here, and reading it through an int reference would break the
    // aliasing rules. Copying the bytes is allowed, and Describe asserts that the sizes match.
    std::memcpy(&value, address, sizeof value);
    return value;
}

void ValueRef::SetEnum(int value) const {
    std::memcpy(address, &value, sizeof value);
}

const Enumerators* ValueRef::EnumNames() const {
    return type->enumerators ? &type->enumerators() : nullptr;
}

std::vector<ValueRef> ValueRef::Children() const {
    return type->children ? type->children(address) : std::vector<ValueRef>();
}

std::span<const std::string_view> ValueRef::FieldNames() const {
    return type->fieldNames ? type->fieldNames() : std::span<const std::string_view>();
}

std::optional<std::size_t> ValueRef::FieldIndex(std::string_view name) const {
    const std::span<const std::string_view> names = FieldNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return found - names.begin();
}

void ValueRef::Clear() const {
    switch (GetKind()) {
    case Kind::String: As<std::string>().clear(); break;
    case Kind::DateTime: As<DateTime>() = DateTime(); break;
    case Kind::Optional:
    case Kind::List:
    case Kind::Map: type->clear(address); break;
    case Kind::Record:
        for (const ValueRef field : Children()) field.Clear();
        break;
    // The remaining scalars read "0" as their zero or false. An enum finds no such name and falls
    // back to the number, so it becomes 0 even if no enumerator has that value.
    default: SetFromText("0");
    }
}

ValueRef ValueRef::Add() const {
    // Only lists and optionals have this operation; for other kinds the pointer is null. Growing a
    // vector again may move its elements and leave earlier references dangling.
    return type->add(address);
}

void ValueRef::RemoveLast() const {
    // The list must not be empty.
    type->removeLast(address);
}

std::optional<ValueRef> ValueRef::Insert(std::string_view key) const {
    // For maps only. A key already present gives its existing value, and a new one gets a default
    // value.
    return type->insert(address, key);
}

std::string ValueRef::ToText() const {
    switch (GetKind()) {
    case Kind::Bool: return As<bool>() ? "true" : "false";
    case Kind::Int: return std::to_string(As<int>());
    case Kind::Int64: return std::to_string(As<std::int64_t>());
    case Kind::Float: return ShortestText(As<float>());
    case Kind::Double: return ShortestText(As<double>());
    case Kind::String: return As<std::string>();
    case Kind::BigInt: return As<BigInt>().ToString();
    case Kind::DateTime: return As<DateTime>().Format();
    case Kind::Enum: {
        const std::string_view name = EnumNames() ? EnumNames()->NameOf(GetEnum()) : "";
        // A nameless value is written as its number, which SetFromText can read back.
        return name.empty() ? std::to_string(GetEnum()) : std::string(name);
    }
    default: return WriteJson(*this).Dump();
    }
}

bool ValueRef::SetFromText(std::string_view text) const {
    switch (GetKind()) {
    case Kind::Bool: return Assign(As<bool>(), ParseFlag(text));
    case Kind::Int: return Assign(As<int>(), ParseInt(text));
    case Kind::Int64: return Assign(As<std::int64_t>(), ParseInt64(text));
    case Kind::Float: return Assign(As<float>(), ParseFloat(text));
    case Kind::Double: return Assign(As<double>(), ParseDouble(text));
    case Kind::String: As<std::string>() = text; return true;
    case Kind::BigInt: return Assign(As<BigInt>(), BigInt::Parse(text));
    case Kind::DateTime: return Assign(As<DateTime>(), DateTime::Parse(text));
    case Kind::Enum: {
        std::optional<int> value = EnumNames() ? EnumNames()->ValueOf(text) : std::nullopt;
        // Names win; otherwise any int is accepted, even one that no enumerator has.
        if (!value) value = ParseInt(text);
        if (value) SetEnum(*value);
        return value.has_value();
    }
    default: return false;
    }
}
