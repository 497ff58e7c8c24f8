/*
 * Turns named texts into checked values. The readers all fetch their value through Bytes, where a
 * missing name and an empty value look the same, and throw a Refusal when it breaks their rule.
 */
#include "server/fields.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"

namespace server {

void Fields::Set(std::string name, std::string value) {
    values.insert_or_assign(std::move(name), std::move(value));
}

// The view points into the map, so it must not outlive this object or a Set of the same name.
std::string_view Fields::Bytes(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string_view() : found->second;
}

std::string Fields::Text(std::string_view name, int maxLength) const {
    const std::string_view value = Bytes(name);
    if (utf8::Count(value) > maxLength) throw Refusal(fmt::format("{} is longer than {} characters", name, maxLength));
    // A zero byte is valid UTF-8, so it needs a check of its own.
    if (!utf8::IsValid(value) || value.find('\0') != std::string_view::npos) {
        throw Refusal(fmt::format("{} is not UTF-8 text", name));
    }
    return std::string(value);
}

std::string Fields::RequiredText(std::string_view name, int maxLength) const {
    if (!Has(name)) throw Refusal(fmt::format("{} is missing", name));
    return Text(name, maxLength);
}

std::string Fields::OneOf(std::string_view name, std::initializer_list<std::string_view> choices) const {
    // A missing value compares as "", and is refused unless "" is among the choices.
    if (std::ranges::find(choices, Bytes(name)) == choices.end()) {
        throw Refusal(fmt::format("{} must be one of: {}", name, text::Join(choices, ", ")));
    }
    return std::string(Bytes(name));
}

int Fields::Int(std::string_view name, int min, int max) const {
    // The cast loses nothing, as both bounds are ints.
    return static_cast<int>(Int64(name, min, max));
}

std::int64_t Fields::Int64(std::string_view name, std::int64_t min, std::int64_t max) const {
    const std::optional<std::int64_t> number = ParseInt64(Bytes(name));
    if (!number || *number < min || *number > max) {
        throw Refusal(fmt::format("{} must be a whole number from {} to {}", name, min, max));
    }
    return *number;
}

std::string Fields::Language() const {
    // Anything but exactly "en" counts as "ja", and an empty `user_language` falls back to `lang`.
    return Bytes(Has("user_language") ? "user_language" : "lang") == "en" ? "en" : "ja";
}

} // namespace server
