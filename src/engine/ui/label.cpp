/*
 * Keeps a text with its style, tells the layout how much room it wants, and fits it to the room it
 * gets. `MeasureContent` works on a layout that it throws away; `ArrangeContent` stores the one
 * that `Draw` and `InkLines` use, so a new text or style shows only once the invalidated layout
 * has run. The style setters change a copy through `Restyle`, which lets `SetStyle` skip a style
 * that stays the same.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <utility>

#include "engine/core/misses.h"
#include "engine/render/painter.h"
#include "engine/text/markup.h"

namespace {

/// Makes up for the rounding in a length that was measured here and handed back by a container.
constexpr float slack = 0.25f;

/// How far the letters reach above and below the baseline, in sizes of their text.
constexpr float inkAbove = 0.85f;
constexpr float inkBelow = 0.15f;

// Needs at least one digit and the closing bracket: "[p12]" counts, "[p]" and "[pen]" do not.
// After a false start the search resumes one character on.
bool HasPlaceholder(std::string_view text) {
    for (std::size_t at = text.find("[p"); at != std::string_view::npos; at = text.find("[p", at + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789", at + 2);
        if (end != std::string_view::npos && end > at + 2 && text[end] == ']') return true;
    }
    return false;
}

} // namespace

Label::Label(std::string text, const TextStyle& style) : content(std::move(text)), textStyle(style) {}

Label& Label::SetText(std::string value) {
    if (content == value) return *this;
    // Joining the old and the new text finds a line break in either. Only without wrapping and
    // breaks does the change settle for the later invalidation.
    const bool sameHeight = !textStyle.wrap && (content + value).find('\n') == std::string::npos;
    content = std::move(value);
    sameHeight ? InvalidateLayoutOnceSeen() : InvalidateLayout();
    return *this;
}

Label& Label::ShowText(std::string value) {
    SetActive(!value.empty());
    return SetText(std::move(value));
}

std::string Label::ShownText() const {
    return textStyle.markup ? StripMarkup(content) : content;
}

std::vector<Rect> Label::InkLines() const {
    const Rect room = ContentRect();
    const Vec2 origin{room.min.x, room.max.y};
    std::vector<Rect> ink;
    for (const TextLayout::Line& line : lines.Lines()) {
        // Also keeps a line without glyphs from being read at `line.begin` below.
        if (line.bounds.Size().x <= 0) continue;
        float tallest = 0;
        for (int i = line.begin; i < line.end; ++i) tallest = std::max(tallest, lines.Glyphs()[i].size);
        const float baseline = lines.Glyphs()[line.begin].position.y;
        // Letters of size 40 reach from 6 below the baseline to 34 above it.
        ink.push_back({origin + Vec2(line.bounds.min.x, baseline - inkBelow * tallest),
                       origin + Vec2(line.bounds.max.x, baseline + inkAbove * tallest)});
    }
    return ink;
}

Label& Label::SetStyle(const TextStyle& value) {
    if (textStyle == value) return *this;
    textStyle = value;
    InvalidateLayout();
    return *this;
}

template <class Change>
Label& Label::Restyle(Change change) {
    TextStyle style = textStyle;
    change(style);
    return SetStyle(style);
}

Label& Label::Ink(Color value) {
    return Restyle([&](TextStyle& style) { style.color = value; });
}

Label& Label::FontSize(float size) {
    return Restyle([&](TextStyle& style) {
        // Uses the old size, so it must come before the assignment: 40 with a minimum of 20, set
        // to 60, gets a minimum of 30.
        style.minSize *= size / style.size;
        style.size = size;
    });
}

Label& Label::AlignText(TextAlign align, VerticalAlign vertical) {
    return Restyle([&](TextStyle& style) {
        style.align = align;
        style.verticalAlign = vertical;
    });
}

Label& Label::Wrap(bool value) {
    return Restyle([&](TextStyle& style) { style.wrap = value; });
}

Label& Label::KeepWords() {
    return Restyle([](TextStyle& style) { style.keepWords = true; });
}

Label& Label::Plain() {
    return Restyle([](TextStyle& style) {
        style.markup = false;
        style.ellipsis = true;
    });
}

void Label::SetButtonInk(Color value) {
    // A colour changes no measurements, so arranging again is enough.
    if (std::exchange(buttonInk, value) != value) InvalidateArrangement();
}

Vec2 Label::MeasureContent(float widthLimit) {
    TextStyle style = textStyle;
    // Measures the whole text, not one already cut short.
    style.ellipsis = false;
    const float width = style.wrap ? widthLimit + slack : TextLayout::unbounded;
    // A name shrinks to keep to two lines, and a wrapped text to keep a word too long for its line whole, as each will
    // when drawn; a single line is measured at its full size.
    const bool keepsToTwoLines = style.wrap && style.keepWords;
    if (!style.wrap) style.minSize = 0;
    // The first line counts in full and the second adds the line spacing: with a spacing of 1.2
    // the limit is 2.2 line heights.
    const float height =
        keepsToTwoLines ? (1 + style.lineSpacing) * style.size * TextLayout::lineHeight + slack : TextLayout::unbounded;
    Vec2 size = TextLayout(content, style, {width, height}).Size();
    // Foresees the second line that `ArrangeContent` falls back to. A text 600 wide at size 40
    // with a minimum of 20 shrinks to 300 at best, so under a limit of 250 it asks for the height
    // of two lines at size 20. A text that ends in an ellipsis is cut instead and needs no such
    // room.
    if (!style.wrap && !textStyle.ellipsis && size.x * textStyle.minSize / style.size > widthLimit) {
        size.y = std::max(size.y, 2 * textStyle.minSize * TextLayout::lineHeight * style.lineSpacing);
    }
    return glm::ceil(size);
}

void Label::ArrangeContent(const Rect& room) {
    Widget::ArrangeContent(room);
    TextStyle style = textStyle;
    // Changes only the local copy, so `textStyle` keeps the ordinary ink and can follow the next
    // button colour. Outlined or otherwise coloured text keeps its own.
    if (buttonInk && style.color == theme.ink && style.outlineWidth == 0) style.color = *buttonInk;
    lines = TextLayout(content, style, room.Size() + slack);
    if (lines.Overflows() && !style.wrap) { // shrinking was not enough
        style.wrap = true;
        lines = TextLayout(content, style, room.Size() + slack);
    }
    // Text without markup is not reported, since a "[p1]" in it stands as written. A disabled
    // label is passed over until `OnEnable` has it arranged again.
    if (!IsEnabled() || content.empty() || !style.markup) return;
    if (lines.Overflows()) Misses::Report("overflow", content);
    if (HasPlaceholder(content)) Misses::Report("placeholder", content);
}

void Label::Draw(Painter& painter) {
    Widget::Draw(painter);
    const Rect room = ContentRect();
    // Text hangs from the top left corner, which is the largest y of the room.
    painter.DrawText(lines, {room.min.x, room.max.y}, revealed);
}

Label& ui::Label(std::string text, const TextStyle& style) {
    return Make<::Label>(std::move(text), style);
}

Label& ui::Label(const TextStyle& style) {
    return Make<::Label>(std::string(), style);
}
