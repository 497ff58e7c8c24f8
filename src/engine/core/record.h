#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/named_enum.h"

class BigInt;
class DateTime;

/// Makes a struct a record by naming its fields, in its public part. The one list serves table columns, JSON,
/// MessagePack (where the order counts), the save and the developer menus.
///
///     struct BossMaster {
///         int stage = 0;
///         BigInt hp;
///         RECORD_FIELDS(stage, hp)
///     };
///
/// A field is a bool, int, int64, float, double, string, BigInt, DateTime, enum or another record, or a vector, map,
/// optional or shared_ptr of these. Use `std::optional` where absent must differ from empty.
#define RECORD_FIELDS(...)                     \
    static constexpr const char* FieldList() { \
        return #__VA_ARGS__;                   \
    }                                          \
    template <class Visitor>                   \
    auto VisitFields(Visitor visitor) {        \
        return visitor(__VA_ARGS__);           \
    }

template <class T>
concept Record = requires {
    T::FieldList();
};

struct ValueType;

/// Refers to a field or a record of any supported type. The encoders work on this alone, so a new record adds next to
/// no code to compile.
class ValueRef final {
public:
    enum class Kind { Bool, Int, Int64, Float, Double, String, BigInt, DateTime, Enum, Optional, List, Map, Record };

    template <class T>
    static ValueRef Of(T& value);
    /// For callers that only read.
    template <class T>
    static ValueRef Of(const T& value) {
        return Of(const_cast<T&>(value));
    }

    Kind GetKind() const;
    bool IsScalar() const { return GetKind() < Kind::Optional; }

    /// The value itself; T must be the type that its kind stands for.
    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
    int GetEnum() const;
    void SetEnum(int value) const;
    /// The names of an enum that has them, else null.
    const Enumerators* EnumNames() const;

    /// A record's fields, a list's elements, an optional's value if it has one, or a map's keys and values in turn.
    std::vector<ValueRef> Children() const;
    /// A record's field names, in the order of `Children`.
    std::span<const std::string_view> FieldNames() const;
    std::optional<std::size_t> FieldIndex(std::string_view name) const;

    /// Makes it zero, false, empty or absent; a record field by field, whatever its initialisers say.
    void Clear() const;
    /// Appends a new element to a list, or gives an optional a new value.
    ValueRef Add() const;
    /// Takes back a list's last element.
    void RemoveLast() const;
    /// The map's value under the key with that text; nothing when the text is no such key.
    std::optional<ValueRef> Insert(std::string_view key) const;

    /// A scalar's plain text, and the compact JSON of anything else.
    std::string ToText() const;
    /// Reads a scalar from its plain text; on failure it keeps its value.
    bool SetFromText(std::string_view text) const;

private:
    ValueRef(void* address, const ValueType& type) : address(address), type(&type) {}

    void* address;
    const ValueType* type;
};

/// What a `ValueRef` can do with one type. Operations that a kind lacks are null.
struct ValueType {
    ValueRef::Kind kind;
    std::vector<ValueRef> (*children)(void*) = nullptr;
    void (*clear)(void*) = nullptr;
    ValueRef (*add)(void*) = nullptr;
    std::optional<ValueRef> (*insert)(void*, std::string_view) = nullptr;
    void (*removeLast)(void*) = nullptr;
    std::span<const std::string_view> (*fieldNames)() = nullptr;
    const Enumerators& (*enumerators)() = nullptr;
};

namespace record_detail {

using Kind = ValueRef::Kind;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};
template <class T>
concept Nullable = requires(T optional) {
    optional.reset();
};
template <class T>
concept Pointer = requires {
    typename T::element_type;
};

template <class T>
std::span<const std::string_view> FieldNames() {
    static const std::vector<std::string_view> names = SplitNameList(T::FieldList());
    return names;
}

struct CollectFields {
    template <class... Fields>
    std::vector<ValueRef> operator()(Fields&... fields) const {
        return {ValueRef::Of(fields)...};
    }
};

template <class T>
std::vector<ValueRef> Children(void* address) {
    T& value = *static_cast<T*>(address);
    if constexpr (Record<T>) {
        return value.VisitFields(CollectFields());
    } else {
        std::vector<ValueRef> children;
        if constexpr (Map<T>) {
            for (auto& [key, mapped] : value) {
                children.push_back(ValueRef::Of(key));
                children.push_back(ValueRef::Of(mapped));
            }
        } else if constexpr (List<T>) {
            for (auto& element : value) children.push_back(ValueRef::Of(element));
        } else if (value) {
            children.push_back(ValueRef::Of(*value));
        }
        return children;
    }
}

template <class T>
void Clear(void* address) {
    *static_cast<T*>(address) = T();
}

template <class T>
ValueRef Add(void* address) {
    T& value = *static_cast<T*>(address);
    if constexpr (List<T>) {
        return ValueRef::Of(value.emplace_back());
    } else if constexpr (Pointer<T>) {
        return ValueRef::Of(*(value = T(new typename T::element_type())));
    } else {
        return ValueRef::Of(value.emplace());
    }
}

template <class T>
void RemoveLast(void* address) {
    static_cast<T*>(address)->pop_back();
}

template <class T>
std::optional<ValueRef> Insert(void* address, std::string_view keyText) {
    typename T::key_type key{};
    if (!ValueRef::Of(key).SetFromText(keyText)) return std::nullopt;
    return ValueRef::Of((*static_cast<T*>(address))[key]);
}

template <class T>
constexpr ValueType Describe() {
    static_assert(!std::is_enum_v<T> || sizeof(T) == sizeof(int), "An enum in a record must be as large as an int");
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) return {Kind::Bool};
    else if constexpr (std::is_same_v<T, int>) return {Kind::Int};
    else if constexpr (std::is_same_v<T, std::int64_t>) return {Kind::Int64};
    else if constexpr (std::is_same_v<T, float>) return {Kind::Float};
    else if constexpr (std::is_same_v<T, double>) return {Kind::Double};
    else if constexpr (std::is_same_v<T, std::string>) return {Kind::String};
    else if constexpr (std::is_same_v<T, BigInt>) return {Kind::BigInt};
    else if constexpr (std::is_same_v<T, DateTime>) return {Kind::DateTime};
    else if constexpr (NamedEnum<T>) return {.kind = Kind::Enum, .enumerators = Enumerators::Of<T>};
    else if constexpr (std::is_enum_v<T>) return {Kind::Enum};
    else if constexpr (Record<T>) return {.kind = Kind::Record, .children = Children<T>, .fieldNames = FieldNames<T>};
    else if constexpr (Map<T>) return {Kind::Map, Children<T>, Clear<T>, nullptr, Insert<T>};
    else if constexpr (List<T>) return {Kind::List, Children<T>, Clear<T>, Add<T>, nullptr, RemoveLast<T>};
    else if constexpr (Nullable<T>) return {Kind::Optional, Children<T>, Clear<T>, Add<T>};
    else static_assert(sizeof(T) == 0, "A record cannot hold this type; does it lack RECORD_FIELDS?");
    // clang-format on
}

} // namespace record_detail

template <class T>
ValueRef ValueRef::Of(T& value) {
    static constexpr ValueType type = record_detail::Describe<T>();
    return ValueRef(&value, type);
}
