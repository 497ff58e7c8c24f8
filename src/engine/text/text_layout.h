#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

/// A text broken into lines and placed in a box. It needs no renderer and is the same for any size of window.
///
/// Positions are in canvas units from the box's top left with y up, so the text lies at negative y. Characters are
/// counted in code points of `PlainText()`.
class TextLayout final {
public:
    /// A side of the box that is as long as the text needs.
    static constexpr float unbounded = std::numeric_limits<float>::infinity();
    /// The height of a line as a multiple of the size of its text.
    static constexpr float lineHeight = 1.25f;

    struct Glyph {
        char32_t character = 0;
        float size = 0;
        bool bold = false;
        Color color;
        /// Its left end on the baseline.
        Vec2 position{0, 0};
        float advance = 0;
    };

    struct Line {
        /// Its glyphs, with any spaces and the line feed that end it.
        int begin = 0;
        int end = 0;
        /// Without those spaces.
        Rect bounds;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {unbounded, unbounded});

    /// What the lines cover. An empty text is one line high.
    Vec2 Size() const { return size; }
    /// Whether it sticks out of the box, even after best fit and ellipsis.
    bool Overflows() const { return overflows; }
    /// Whether the ellipsis took the place of some of it.
    bool IsTruncated() const { return truncated; }
    /// The style's size, or less after best fit.
    float FontSize() const { return fontSize; }

    /// The whole text without its markup.
    const std::string& PlainText() const { return plainText; }
    /// How many characters there are to reveal.
    int CharacterCount() const { return static_cast<int>(glyphs.size()); }
    int LineCount() const { return static_cast<int>(lines.size()); }

    /// The caret before that character, or after the last: as high as its line and of no width.
    Rect Caret(int index) const;
    /// The index of the caret nearest to a point.
    int CaretAt(Vec2 point) const;

    const TextStyle& Style() const { return style; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const std::vector<Line>& Lines() const { return lines; }

private:
    /// Breaks the glyphs into lines and measures them. False if a word had to be split.
    bool Flow(std::string_view breaks, float width);
    void AddLine(int begin, int end);
    void Resize(float newFontSize);
    bool Fits(Vec2 box) const;
    void ShrinkToFit(Vec2 box);
    void Truncate(Vec2 box);
    void Align(Vec2 box);

    TextStyle style;
    std::string plainText;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    float fontSize = 0;
    bool overflows = false;
    bool truncated = false;
};
