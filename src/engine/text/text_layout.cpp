#include "engine/text/text_layout.h"

#include <algorithm>
#include <utility>

#include <linebreak.h>

#include "engine/core/utf8.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace {

/// Puts the middle of a kanji, and of a capital, in the middle of the line.
constexpr float baselineDepth = TextLayout::lineHeight / 2 + 0.375f;
/// A text must fit a box of its own measured size, whatever the rounding on the way.
constexpr float tolerance = 0.05f;
constexpr float shrinkStep = 1;
constexpr char32_t ellipsisMark = U'…';

/// Those that may hang past the end of a line.
bool IsSpace(char32_t character) {
    return character == ' ' || character == '\n' || character == '\r' || character == '\t' || character == U'\u3000';
}

/// For each glyph, whether the line may or must break after it; with `betweenWords`, only where one word ends.
std::string FindBreaks(const std::vector<TextLayout::Glyph>& glyphs, bool betweenWords) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> characters;
    characters.reserve(glyphs.size());
    for (const TextLayout::Glyph& glyph : glyphs) characters.push_back(glyph.character);
    std::string breaks(glyphs.size(), LINEBREAK_NOBREAK);
    if (!glyphs.empty()) set_linebreaks_utf32(characters.data(), characters.size(), "en", breaks.data());

    // Beyond the library's rules, a number stays with its unit ("58.1万") and a syllable stays whole ("チャ", "ボー").
    constexpr std::u32string_view syllableEnds = U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        const bool isDigit = characters[i] >= '0' && characters[i] <= '9';
        if (isDigit || syllableEnds.find(characters[i + 1]) != syllableEnds.npos) breaks[i] = LINEBREAK_NOBREAK;
    }
    // Nor does a paragraph end on a line of one character and its closing marks ("倒|す", "ださ|い。"), which reads
    // as a stray.
    constexpr std::u32string_view closingMarks = U"。、！？」』）…!?.,)";
    for (std::size_t end = 1; end <= characters.size(); ++end) {
        if (end < characters.size() && characters[end] != '\n') continue;
        std::size_t last = end - 1;
        while (last > 0 && closingMarks.find(characters[last]) != closingMarks.npos) --last;
        if (last > 0 && !IsSpace(characters[last]) && !IsSpace(characters[last - 1]))
            breaks[last - 1] = LINEBREAK_NOBREAK;
    }
    if (betweenWords) {
        // In a name the particle "の" and the dot "・" end a word as a space does ("いたずらっ子の|パチンコ"), and a
        // hyphen joins one ("White-Cat").
        constexpr std::u32string_view wordEnds = U"の・";
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const bool endsWord = IsSpace(characters[i]) || wordEnds.find(characters[i]) != wordEnds.npos;
            if (breaks[i] == LINEBREAK_ALLOWBREAK && !endsWord) breaks[i] = LINEBREAK_NOBREAK;
        }
    }
    return breaks;
}

/// How far in from the start something goes that leaves this much room. Both kinds of alignment count 0, 1, 2.
template <class Alignment>
float Indent(Alignment alignment, float room) {
    return room * static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : style(style), glyphs(ParseMarkup(text, style)), fontSize(style.size) {
    Fonts& fonts = Fonts::Instance();
    for (Glyph& glyph : glyphs) {
        glyph.advance = fonts.Advance(glyph.character, glyph.bold) * glyph.size;
        plainText += utf8::Encode(glyph.character);
    }
    ShrinkToFit(box);
    if (style.ellipsis && !Fits(box)) Truncate(box);
    overflows = !Fits(box);
    Align(box);
}

void TextLayout::ShrinkToFit(Vec2 box) {
    Flow({}, unbounded);
    if (Fits(box)) return; // as most texts do, with no need to look for breaks

    const auto shrinkWith = [&](const std::string& breaks) {
        const auto fits = [&] { return Flow(breaks, style.wrap ? box.x : unbounded) && Fits(box); };
        bool fitted = fits();
        while (!fitted && style.minSize > 0 && fontSize > style.minSize) {
            Resize(std::max(fontSize - shrinkStep, style.minSize));
            fitted = fits();
        }
        return fitted;
    };
    if (style.keepWords && style.wrap) {
        if (shrinkWith(FindBreaks(glyphs, true))) return;
        Resize(style.size); // a word too long for a line: it is broken after all, from the full size again
    }
    shrinkWith(FindBreaks(glyphs, false));
}

bool TextLayout::Flow(std::string_view breaks, float width) {
    lines.clear();
    size = {0, 0};
    bool wordsWhole = true;
    int begin = 0;
    int lastBreak = 0;
    float pen = 0;
    for (int i = 0; i < CharacterCount();) {
        const Glyph& glyph = glyphs[i];
        pen += glyph.advance;
        const bool tooWide = pen > width + tolerance && i > begin && !IsSpace(glyph.character);
        if (tooWide) {
            if (lastBreak > begin)
                i = lastBreak;
            else
                wordsWhole = false;
        } else {
            if (!breaks.empty() && breaks[i] <= LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
            ++i;
        }
        if (tooWide || glyph.character == '\n') {
            AddLine(begin, i);
            begin = i;
            pen = 0;
        }
    }
    AddLine(begin, CharacterCount());
    return wordsWhole;
}

void TextLayout::AddLine(int begin, int end) {
    float tallest = begin == end ? fontSize : 0;
    for (int i = begin; i < end; ++i) tallest = std::max(tallest, glyphs[i].size);
    const Rect above = lines.empty() ? Rect() : lines.back().bounds;
    const float top = above.max.y - above.Size().y * style.lineSpacing;

    float pen = 0;
    float width = 0;
    for (int i = begin; i < end; ++i) {
        glyphs[i].position = {pen, top - tallest * baselineDepth};
        pen += glyphs[i].advance;
        if (!IsSpace(glyphs[i].character)) width = pen;
    }
    lines.push_back({begin, end, {{0, top - tallest * lineHeight}, {width, top}}});
    size = {std::max(size.x, width), -lines.back().bounds.min.y};
}

void TextLayout::Resize(float newFontSize) {
    const float ratio = newFontSize / fontSize;
    fontSize = newFontSize;
    for (Glyph& glyph : glyphs) {
        glyph.size *= ratio;
        glyph.advance *= ratio;
    }
}

bool TextLayout::Fits(Vec2 box) const {
    return size.x <= box.x + tolerance && size.y <= box.y + tolerance;
}

void TextLayout::Truncate(Vec2 box) {
    const std::vector<Glyph> all = std::exchange(glyphs, {});
    const std::vector<Line> allLines = std::exchange(lines, {});
    size = {0, 0};
    for (std::size_t row = 0; row < allLines.size(); ++row) {
        const Line& line = allLines[row];
        const bool isLastShown = row + 1 < allLines.size() && -allLines[row + 1].bounds.min.y > box.y + tolerance;
        const int begin = CharacterCount();
        glyphs.insert(glyphs.end(), all.begin() + line.begin, all.begin() + line.end);
        if (line.begin < line.end && (isLastShown || line.bounds.max.x > box.x + tolerance)) {
            Glyph mark = glyphs.back();
            mark.character = ellipsisMark;
            mark.advance = Fonts::Instance().Advance(ellipsisMark, mark.bold) * mark.size;
            const auto isInTheWay = [&](const Glyph& glyph) {
                return IsSpace(glyph.character) || glyph.position.x + glyph.advance + mark.advance > box.x;
            };
            while (CharacterCount() > begin && isInTheWay(glyphs.back())) glyphs.pop_back();
            glyphs.push_back(mark);
            truncated = true;
        }
        AddLine(begin, CharacterCount());
        if (isLastShown) break;
    }
}

void TextLayout::Align(Vec2 box) {
    if (box.x == unbounded) box.x = size.x;
    if (box.y == unbounded) box.y = size.y;
    for (Line& line : lines) {
        const Vec2 shift(Indent(style.align, box.x - line.bounds.max.x), -Indent(style.verticalAlign, box.y - size.y));
        line.bounds = {line.bounds.min + shift, line.bounds.max + shift};
        for (int i = line.begin; i < line.end; ++i) glyphs[i].position += shift;
    }
}

Rect TextLayout::Caret(int index) const {
    if (lines.empty()) return {};
    index = std::clamp(index, 0, CharacterCount());
    const Line& line =
        *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return index < each.end; });
    const float x = index > line.begin ? glyphs[index - 1].position.x + glyphs[index - 1].advance : line.bounds.min.x;
    return {{x, line.bounds.min.y}, {x, line.bounds.max.y}};
}

int TextLayout::CaretAt(Vec2 point) const {
    if (lines.empty()) return 0;
    const auto reaches = [&](const Line& each) { return point.y >= each.bounds.min.y; };
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1, reaches);
    // The caret after a line's last character is the first of the next line.
    const int last = &line == &lines.back() ? line.end : line.end - 1;
    int index = line.begin;
    while (index < last && point.x > glyphs[index].position.x + glyphs[index].advance / 2) ++index;
    return index;
}
