/*
 * Checks how text is broken into lines, shrunk, cut, coloured by markup and measured. Most tests
 * lay a string out in a box of known size and compare the lines, written as one string with bars
 * between them, or the size and the overflow flag. The numbers rest on simple metrics: at size 20
 * five kanji or kana fill a width of 100, and two lines a height of 50. The last tests turn to the
 * glyph cache and to the error for missing fonts.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/core/registry.h"
#include "engine/core/utf8.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/markup.h"

namespace {

constexpr float unbounded = TextLayout::unbounded;

/// At size 20 a kanji or kana is 20 wide and a line 25 high.
class Text : public testing::Test {
protected:
    static std::string Shown(const TextLayout& layout) {
        std::string shown;
        for (const TextLayout::Line& line : layout.Lines()) {
            // Comparing addresses puts a bar before each line but the first. Spaces and newlines
            // at a line's end belong to its range and so show up before the bar.
            if (&line != &layout.Lines().front()) shown += '|';
            for (int i = line.begin; i < line.end; ++i) shown += utf8::Encode(layout.Glyphs()[i].character);
        }
        return shown;
    }

    Registry registry;
    TextStyle style{.size = 20};
};

TEST_F(Text, BreaksLinesAsEachLanguageDoes) {
    // Five characters fit into 100, but a full stop, a small kana or a long vowel mark may not
    // begin a line and an opening bracket may not end one, so a neighbour moves down with it. A
    // number stays whole with the character after it. A paragraph's last line should not hold a
    // lone character: six characters break as four and two. Spaces hang past the edge, a final
    // newline opens an empty line, and a box narrower than a character still gets one per line.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"灯の魔女ルミです", 100, "灯の魔女ル|ミです"},
        {"あいうえお。次", 100, "あいうえ|お。次"},
        {"あいうえ「お」", 100, "あいうえ|「お」"},
        {"あいうえチャン", 100, "あいうえ|チャン"},
        {"あいうえボール", 100, "あいうえ|ボール"},
        {"あいう1,280枚", 100, "あいう|1,280枚"},
        {"あい58.1万", 90, "あい|58.1万"},
        {"The king has fallen!", 100, "The king |has |fallen!"},
        {"WWWWWW", 60, "WWW|WWW"},
        {"あいうえおか", 100, "あいうえ|おか"},
        {"あいうえおか\nき", 100, "あいうえ|おか\n|き"},
        {"あいうえおか。", 100, "あいうえ|おか。"},
        {"あい", 1, "あ|い"},
        {"a\n\nb\n", unbounded, "a\n|\n|b\n|"},
        {"", 100, ""},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Shown(TextLayout(text, style, {width, unbounded})), lines);
}

TEST_F(Text, ANameBreaksBetweenWordsAndShrinksForIt) {
    style.keepWords = true;
    style.minSize = 10;
    const std::tuple<std::string, float, std::string> cases[] = {
        {"いたずらっ子のパチンコ", 160, "いたずらっ子の|パチンコ"},
        {"灯守・レイ", 80, "灯守・|レイ"},
        {"Nem the White-Cat Archer", 170, "Nem the |White-Cat Archer"},
        {"アイウエオカキクケコサシスセソ", 100,
         "アイウエオカキ|クケコサシス|セソ"}, // too long a word: broken after all
    };
    for (const auto& [text, width, lines] : cases) {
        // A height of 50 holds two lines at size 20. The last name has fifteen characters, which
        // need 150 even at the smallest size of 10, so it cannot stay whole; three lines fit once
        // the size falls to about 13.
        const TextLayout name(text, style, {width, 50});
        EXPECT_EQ(Shown(name), lines);
        EXPECT_FALSE(name.Overflows()) << text;
    }
    style.keepWords = false;
    EXPECT_EQ(Shown(TextLayout("いたずらっ子のパチンコ", style, {160, 50})), "いたずらっ子のパ|チンコ");
}

TEST_F(Text, FitsItsOwnMeasure) {
    const std::string text = "Stage 40 · Gloomcap King \n攻撃力 52.3万";
    // Laying the text out in exactly the size it measured must not add a line, as a rounding error
    // would.
    const TextLayout again(text, style, TextLayout(text, style).Size());
    EXPECT_EQ(again.LineCount(), 2);
    EXPECT_FALSE(again.Overflows());
    style.lineSpacing = 2;
    // The space before the newline adds no width, so the width is two characters of 20. The second
    // line is set 50 below instead of 25, which makes the height 25 + 50.
    EXPECT_EQ(TextLayout("あい \nう", style).Size(), Vec2(40, 75));
}

TEST_F(Text, ShowsMalformedMarkupAsItIs) {
    // Closing tags may come in the wrong order or not at all. A tag with a bad value, or a closing
    // tag without its opening one, stays in the text, and an invalid byte turns into the
    // replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=red>a<b>b</color>c</b>", "abc"},
        {"<size=12><color=\"#999\">open", "open"},
        {"1 < 2 <b>></b>", "1 < 2 >"},
        {"a</color>", "a</color>"},
        {"<color=#12>a<size=-1><size=x><i>", "<color=#12>a<size=-1><size=x><i>"},
        {"<color=red", "<color=red"},
        {"\xff", "\uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
    style.markup = false;
    EXPECT_EQ(TextLayout("<b>me</b>", style).PlainText(), "<b>me</b>");
}

TEST_F(Text, TagsNestAndShareABaseline) {
    const TextLayout layout("<color=red>あ<color=#00f><size=40>い</size></color>う</color>え", style);
    const std::vector<TextLayout::Glyph>& glyphs = layout.Glyphs();
    EXPECT_EQ(glyphs[1].color, Color::Rgb(0x0000ff));
    EXPECT_EQ(glyphs[2].color, Color::Rgb(0xff0000));
    EXPECT_EQ(glyphs[3].color, style.color);
    EXPECT_EQ(glyphs[0].position.y, glyphs[1].position.y);
    // Three characters of 20 and one of 40 make the width, and the largest one sets the line
    // height of 50.
    EXPECT_EQ(layout.Size(), Vec2(100, 50));
}

TEST_F(Text, ShrinksThenCutsThenOverflows) {
    const Vec2 box(80, 25);
    EXPECT_TRUE(TextLayout("あいうえお", style, box).Overflows());

    style.minSize = 14;
    // Five characters fit into 80 at size 16, which is above the minimum. Seven would still need
    // 98 at the minimum of 14, so the next longer text overflows.
    EXPECT_EQ(TextLayout("あいうえお", style, box).FontSize(), 16);
    EXPECT_EQ(TextLayout("Tournament", style, {100, 100}).LineCount(), 1) << "a word shrinks rather than splits";
    EXPECT_TRUE(TextLayout("あいうえおかき", style, box).Overflows());

    style.ellipsis = true;
    for (const bool wrap : {true, false}) {
        style.wrap = wrap;
        const TextLayout cut("あいうえおかき", style, box);
        EXPECT_EQ(Shown(cut), "あいうえ…");
        EXPECT_TRUE(cut.IsTruncated());
        EXPECT_FALSE(cut.Overflows());
    }
}

TEST_F(Text, CaretsFollowAlignedLines) {
    style.align = TextAlign::Right;
    const TextLayout layout("あい\nう", style, {100, 100});
    // The line is 40 wide and ends at 100, so it begins at 60. Heights run downwards below zero:
    // two lines of 25 centred in 100 start at -25. An index past the end is held to the last
    // caret.
    EXPECT_EQ(layout.Caret(0), (Rect{{60, -50}, {60, -25}}));
    EXPECT_EQ(layout.Caret(99), (Rect{{100, -75}, {100, -50}}));
    for (int i = 0; i <= layout.CharacterCount(); ++i) EXPECT_EQ(layout.CaretAt(layout.Caret(i).Center()), i);
    // A point far above and to the right goes to the end of the first line, before its newline,
    // and not to the end of the text.
    EXPECT_EQ(layout.CaretAt({999, 999}), 2);
}

TEST_F(Text, TheGlyphCacheLetsGoOfOldPages) {
    GlyphCache& cache = GlyphCache::Instance();
    // A weak pointer watches the page without keeping it alive; a shared one would prevent the
    // very release that is tested.
    const std::weak_ptr<Texture> first = cache.Get(U'灯', true, 24, 0).page;
    ASSERT_FALSE(first.expired());
    // Two hundred different glyphs at a huge size push the cache past what it keeps, so the oldest
    // page has to go. Asking for the first glyph again must then draw it anew.
    for (char32_t kanji = U'一'; kanji < U'一' + 200; ++kanji) cache.Get(kanji, true, 1000, 0);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(cache.Get(U'灯', true, 24, 0).page);
}

TEST_F(Text, AMissingFontNamesItsPackage) {
    EXPECT_THAT([] { Fonts(std::vector<std::filesystem::path>{"/nowhere"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("fonts-noto-cjk")));
}

} // namespace
