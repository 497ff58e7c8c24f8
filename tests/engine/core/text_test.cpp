/*
 * Checks text helpers on bytes and on UTF-8 characters.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/utf8.h"

TEST(Strings, SplitReplaceTrimAndEscape) {
    EXPECT_THAT(text::Split(",a,,b", ","), testing::ElementsAre("", "a", "", "b"));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(text::Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(text::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(text::Trim("\u3000 灯 り\r\n"), "灯 り");
    EXPECT_EQ(text::Trim("  "), "");
    EXPECT_EQ(text::UrlEscape("a b&灯+~"), "a%20b%26%E7%81%AF%2B~");
}

TEST(Utf8, MeasuresAndCutsByWholeCharacters) {
    const std::string mixed = "a灯😀";
    EXPECT_EQ(utf8::Count(mixed), 3);
    // The letter and 灯 take one UTF-16 unit each and the emoji two, so a cut at 3 units drops the
    // emoji whole.
    EXPECT_EQ(utf8::Utf16Length(mixed), 4);
    EXPECT_EQ(utf8::Left(mixed, 2), "a灯");
    EXPECT_EQ(utf8::LeftUtf16(mixed, 3), "a灯");
    EXPECT_EQ(utf8::Previous(mixed, mixed.size()), 4u);
    EXPECT_TRUE(utf8::IsSymbol(U'★'));
    EXPECT_FALSE(utf8::IsSymbol(U'。'));
}

TEST(Utf8, ReplacesWhatIsNotUtf8) {
    EXPECT_EQ(utf8::Sanitize("a\xE7\x81"), "a\uFFFD");
    // An overlong form, an encoded surrogate and a byte that UTF-8 never uses.
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(utf8::IsValid(bad));
}
