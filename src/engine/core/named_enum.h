#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose enumerators know their names, for save keys, table cells and menus. A value that is
/// given must be a plain number.
///
///     NAMED_ENUM(Rarity, NORMAL = 1, RARE, EPIC);
#define NAMED_ENUM(Name, ...)                                     \
    enum class Name { __VA_ARGS__ };                              \
    [[maybe_unused]] constexpr const char* EnumeratorList(Name) { \
        return #__VA_ARGS__;                                      \
    }

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                     \
    enum class Name { __VA_ARGS__ };                                     \
    [[maybe_unused]] friend constexpr const char* EnumeratorList(Name) { \
        return #__VA_ARGS__;                                             \
    }

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorList(value);
};

/// The names and numbers of one enum, in the order of their declaration.
class Enumerators final {
public:
    struct Entry {
        std::string_view name;
        int value = 0;
    };

    template <NamedEnum E>
    static const Enumerators& Of() {
        static const Enumerators enumerators(EnumeratorList(E{}));
        return enumerators;
    }

    std::span<const Entry> All() const { return entries; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    explicit Enumerators(std::string_view list);

    std::vector<Entry> entries;
};

/// The enumerator's name; empty for a number that has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return Enumerators::Of<E>().NameOf(static_cast<int>(value));
}

/// The enumerator of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = Enumerators::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerators::Entry& entry : Enumerators::Of<E>().All()) values.push_back(static_cast<E>(entry.value));
    return values;
}

/// The items of a macro's argument list, given as its text.
std::vector<std::string_view> SplitNameList(std::string_view list);
