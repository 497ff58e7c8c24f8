#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in canvas units.
struct TextStyle {
    float size = 24;
    Color color;
    bool bold = true;

    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    /// There is no shadow while this is transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};

    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Multiplies the distance from one line to the next.
    float lineSpacing = 1;
    /// Breaks lines that are wider than the box.
    bool wrap = true;
    /// Best fit: when above zero, a text too large for its box shrinks as far as this size.
    float minSize = 0;
    /// Cuts what still does not fit and ends it with "…".
    bool ellipsis = false;
    /// For names: a line breaks only at a space or after "の" or "・", not inside a word, and a label keeps it to two
    /// lines by best fit. A word too long for a line on its own still breaks where it must.
    bool keepWords = false;
    /// Obeys `<color=…>`, `<size=…>` and `<b>`. Switch it off for whatever a player wrote.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};
