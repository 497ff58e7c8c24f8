#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A JSON value. It is safe on hostile input: parsing fails quietly, and asking for what is not there, or is of
/// another type, gives null, nothing or the fallback. An object keeps its members in order.
///
///     Json answer = Json::Object({{"user_id", 7}, {"tags", Json::Array({"a", "b"})}});
///     for (const Json& tag : answer["tags"].Items()) Use(tag.AsString());
class Json final {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    /// Texts nested deeper than this do not parse.
    static constexpr std::size_t maxDepth = 64;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Nothing when the text is not exactly one JSON value in valid UTF-8.
    static std::optional<Json> Parse(std::string_view text);

    /// The compact text. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    /// The fallback also for a number that has a fraction or does not fit.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// Empty unless this is a string.
    const std::string& AsString() const { return text; }

    const std::vector<Json>& Items() const { return items; }
    const std::vector<Member>& Members() const { return members; }
    /// The number of items or members.
    std::size_t Size() const { return items.size() + members.size(); }
    bool Has(std::string_view name) const;
    /// Null when there is no such member or item.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    /// Appends an item, first making this an array if it is not one.
    Json& Add(Json item);
    /// Adds or replaces a member, first making this an object if it is not one.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    class Builder;

    const Json* Find(std::string_view name) const;
    void DumpTo(std::string& out) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};
