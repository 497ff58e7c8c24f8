/*
 * Walks the text once and turns it into glyphs. A tag that OpenTags accepts is skipped and pushes
 * or pops a value on one of three stacks; everything else, a rejected tag included, becomes a
 * character that takes the values on top of those stacks.
 */
#include "engine/text/markup.h"

#include "engine/core/number_text.h"
#include "engine/core/utf8.h"

namespace {

constexpr std::size_t longestTag = 32;
constexpr float largestSize = 500;

/// What the open tags say. The style itself lies at the bottom of each stack.
class OpenTags final {
public:
    // Braces make stacks of one element. Close never pops that one, so Dress can always read the
    // back.
    explicit OpenTags(const TextStyle& style) : colors{style.color}, sizes{style.size}, weights{style.bold} {}

    TextLayout::Glyph Dress(char32_t character) const {
        return {character, sizes.back(), weights.back(), colors.back()};
    }

    /// Takes what stands between the angle brackets. False if it means nothing.
    bool Apply(std::string_view tag) {
        // Each attribute has its own stack, so tags may overlap: closing the weight leaves a
        // colour opened after it in force.
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag == "/b") return Close(weights);
        if (tag == "b") return Open(weights, std::optional(true));
        if (tag.starts_with("color=")) return Open(colors, Color::Parse(Value(tag)));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(Value(tag)));
        return false;
    }

private:
    static std::string_view Value(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    static std::optional<float> ParseSize(std::string_view value) {
        const std::optional<float> size = ParseFloat(value);
        // Zero, negatives and NaN fail the comparison and leave their tag as text, while 900
        // becomes 500.
        return size && *size > 0 ? std::optional(std::min(*size, largestSize)) : std::nullopt;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> weights;
};

} // namespace

std::vector<TextLayout::Glyph> ParseMarkup(std::string_view text, const TextStyle& style) {
    std::vector<TextLayout::Glyph> glyphs;
    glyphs.reserve(text.size());
    OpenTags tags(style);
    for (std::size_t offset = 0; offset < text.size();) {
        const bool opens = style.markup && text[offset] == '<';
        // Counted from the opening bracket, which is within the limit too. For a bold tag at
        // offset 0 this is 2, the tag's content is the 1 byte from offset 1, and reading goes on
        // at 3.
        const std::size_t end = opens ? text.substr(offset, longestTag).find('>') : text.npos;
        if (end != text.npos && tags.Apply(text.substr(offset + 1, end - 1))) {
            offset += end + 1;
        } else {
            glyphs.push_back(tags.Dress(utf8::Next(text, offset)));
        }
    }
    return glyphs;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    // The default style has markup on, so tags are recognised here by the same rules.
    for (const TextLayout::Glyph& glyph : ParseMarkup(text, {})) plain += utf8::Encode(glyph.character);
    return plain;
}
