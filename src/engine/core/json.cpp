#include "engine/core/json.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"

namespace {

const Json& Null() {
    static const Json null;
    return null;
}

/// Escapes as the parser's own writer does. Pages of rankings are mostly plain ASCII, which is written here without a
/// copy into the library's value; any other byte leaves the text to the library, which also mends broken UTF-8.
void AppendQuoted(std::string& out, const std::string& text) {
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    constexpr char hexDigits[] = "0123456789abcdef";
    const auto isPlain = [](char c) { return c >= 0x20 && c != '"' && c != '\\'; };
    out += '"';
    for (auto c = text.begin(); c != text.end();) {
        const auto plainEnd = std::find_if_not(c, text.end(), isPlain);
        out.append(c, plainEnd);
        if ((c = plainEnd) == text.end()) break;
        switch (*c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hexDigits[*c >> 4];
            out += hexDigits[*c & 0xf];
        }
        ++c;
    }
    out += '"';
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value) {
    return ParseDouble(ShortestText(value)).value_or(value);
}

} // namespace

/// Builds the value from the parser's events, and stops it at the depth limit.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        open.push_back(std::move(container));
        return open.size() <= maxDepth;
    }

    bool Close() {
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open;
};

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : kind(Kind::Integer), integer(value) {}
Json::Json(std::int64_t value) : kind(Kind::Integer), integer(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(const char* value) : kind(Kind::String), text(value) {}
Json::Json(std::string_view value) : kind(Kind::String), text(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Written out, as clang 14 cannot compile the defaulted comparison of a type that holds vectors of itself.
bool Json::operator==(const Json& other) const {
    return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
           std::ranges::equal(items, other.items) && members == other.members;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = items;
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.kind = Kind::Object;
    object.members = members;
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    Builder builder;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    switch (kind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += integer ? "true" : "false"; break;
    case Kind::Integer: out += std::to_string(integer); break;
    case Kind::Real: out += nlohmann::json(real).dump(); break;
    case Kind::String: AppendQuoted(out, text); break;
    case Kind::Array:
        out += '[';
        for (const Json& item : items) {
            if (&item != &items.front()) out += ',';
            item.DumpTo(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (const Member& member : members) {
            if (&member != &members.front()) out += ',';
            AppendQuoted(out, member.first);
            out += ':';
            member.second.DumpTo(out);
        }
        out += '}';
        break;
    }
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? integer != 0 : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return integer;
    const bool whole = kind == Kind::Real && std::trunc(real) == real && std::abs(real) < 0x1p63;
    return whole ? static_cast<std::int64_t>(real) : fallback;
}

float Json::AsFloat(float fallback) const {
    const float value = static_cast<float>(AsDouble(fallback));
    return std::isfinite(value) ? value : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(integer);
    return kind == Kind::Real ? real : fallback;
}

const Json* Json::Find(std::string_view name) const {
    // Of two members of one name the last counts, as in other readers.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

bool Json::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* value = Find(name);
    return value ? *value : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < items.size() ? items[index] : Null();
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view name, Json value) {
    if (!IsObject()) *this = Object();
    if (const Json* old = Find(name)) {
        const_cast<Json&>(*old) = std::move(value);
    } else {
        members.emplace_back(name, std::move(value));
    }
    return *this;
}
