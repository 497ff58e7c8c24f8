#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

/// What stands in for one placeholder of a text: a text, or a number in its plain decimal form.
struct TextArgument {
    TextArgument(std::string text) : text(std::move(text)) {}
    TextArgument(std::string_view text) : text(text) {}
    TextArgument(const char* text) : text(text) {}
    template <std::integral Integer>
    TextArgument(Integer number) : text(std::to_string(number)) {}
    TextArgument(float number);
    TextArgument(double number);

    std::string text;
};

std::string FormatText(std::string_view key, std::initializer_list<TextArgument> arguments);

/// The text of a key in the player's language, with [p1], [p2] and so on replaced by the arguments. A key without a
/// text gives the empty text and is reported to `Misses`.
template <class... Arguments>
std::string Text(std::string_view key, const Arguments&... arguments) {
    return FormatText(key, {TextArgument(arguments)...});
}
