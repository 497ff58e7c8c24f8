/*
 * Checks named enums and records, whose RECORD_FIELDS list drives both a JSON and a MessagePack
 * form, and then the Json type itself. Prize and Chest are sent through both encodings and
 * compared whole. The two readers treat gaps differently: JSON matches fields by name and keeps
 * defaults, while MessagePack goes by position and zeroes what is missing.
 */
#include <gmock/gmock.h>

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "engine/core/encoding.h"
#include "engine/core/record_json.h"
#include "engine/core/record_msgpack.h"

namespace {

using namespace std::string_literals;

// NONE is -1, COMMON 0, RARE 5 and EPIC 6, so 3 is a gap with no name. The trailing comma is part
// of what the macro must accept.
NAMED_ENUM(Rarity, NONE = -1, COMMON, RARE = 5, EPIC, );

struct Prize {
    NAMED_MEMBER_ENUM(TYPE, coin, gem);

    // These defaults are not zero, so a test can tell a field left at its default from one that
    // was zeroed.
    TYPE type = TYPE::gem;
    int count = 7;
    std::optional<std::string> note;
    // The order matters: it gives each field its position in the MessagePack array.
    RECORD_FIELDS(type, count, note)
    bool operator==(const Prize&) const = default;
};

struct Chest {
    bool opened = false;
    std::int64_t serial = 0;
    float rate = 0;
    double weight = 0;
    std::string name;
    BigInt coins;
    DateTime found;
    std::vector<Prize> prizes;
    std::map<int, std::vector<int>> odds;
    RECORD_FIELDS(opened, serial, rate, weight, name, coins, found, prizes, odds)
    bool operator==(const Chest&) const = default;
};

// Each value would expose a lossy path: -(2^60) - 1 does not fit a double exactly, 10^40 exceeds
// 64 bits, the time has a fraction, and an empty note stands beside an absent one.
Chest FullChest() {
    return {.opened = true,
            .serial = -(std::int64_t{1} << 60) - 1,
            .rate = 0.1f,
            .weight = 1e30 / 3,
            .name = "宝箱 \"1\"",
            .coins = BigInt::Pow(10, 40),
            .found = DateTime(2030, 5, 6, 7, 8, 9) + 0.25s,
            .prizes = {{Prize::TYPE::coin, 0, ""}, {}},
            .odds = {{-3, {1, 2}}, {4, {}}}};
}

TEST(NamedEnum, KnowsNamesAndGivenValues) {
    EXPECT_EQ(EnumName(Rarity::COMMON), "COMMON");
    EXPECT_EQ(EnumName(Rarity{3}), "");
    EXPECT_EQ(ParseEnum<Rarity>("EPIC"), Rarity::EPIC);
    EXPECT_EQ(ParseEnum<Rarity>("epic"), std::nullopt);
    EXPECT_THAT(EnumValues<Rarity>(), testing::ElementsAre(Rarity::NONE, Rarity::COMMON, Rarity::RARE, Rarity::EPIC));
    EXPECT_EQ(EnumName(Prize::TYPE::gem), "gem");
}

TEST(Record, SurvivesBothEncodings) {
    EXPECT_EQ(ParseJson<Chest>(ToJson(FullChest()).Dump()), FullChest());
    EXPECT_EQ(FromMsgPack<Chest>(ToMsgPack(FullChest())), FullChest());
    EXPECT_EQ(ToJson(Prize()).Dump(), R"({"type":1,"count":7,"note":null})");
}

TEST(Record, JsonIsReadByNameAndForgivesOnlyWhatFits) {
    // The unknown "x" is skipped, the number 12 becomes text for the note, and the absent count
    // stays 7.
    EXPECT_EQ(ParseJson<Prize>(R"({"x":[1],"note":12,"type":"coin"})"), (Prize{Prize::TYPE::coin, 7, "12"}));
    EXPECT_EQ(ParseJson<Prize>(R"({"count":"3"})")->count, 3);
    EXPECT_EQ(ParseJson<Prize>(R"({"count":3.0})")->count, 3);
    // 1.5 would lose its fraction and 3000000000 is above the int limit of 2147483647, so the
    // whole record is refused.
    for (const char* bad : {"[]", "null", "", R"({"count":1.5})", R"({"count":3000000000})", R"({"note":{}})"}) {
        EXPECT_EQ(ParseJson<Prize>(bad), std::nullopt) << bad;
    }
}

TEST(Record, MsgPackIsAnArrayOfShortestForms) {
    // 93 opens an array of three, 00 is coin, cc c8 is 200 in one unsigned byte, and c0 is the
    // absent note.
    EXPECT_EQ(EncodeHex(ToMsgPack(Prize{Prize::TYPE::coin, 200})), "9300ccc8c0");
    EXPECT_EQ(EncodeHex(ToMsgPack(Prize{Prize::TYPE::gem, -1, ""})), "9301ffa0");
    EXPECT_EQ(EncodeHex(ToMsgPack(std::map<int, int>{{1, 2}})), "810102");
}

TEST(Record, MsgPackZeroesMissingFieldsSkipsExtraOnesAndRefusesDamage) {
    // The array holds just the type, so count becomes 0 and not its default 7.
    EXPECT_EQ(FromMsgPack<Prize>("\x91\x01"), (Prize{Prize::TYPE::gem, 0}));
    // The fourth element is a map with a nested array, which must be stepped over as a whole.
    EXPECT_EQ(FromMsgPack<Prize>("\x94\x01\x02\xc0\x81\x01\x90"), (Prize{Prize::TYPE::gem, 2}));
    // The fourth text claims about four billion elements and holds none, so the size must not be
    // believed before the data is seen. The last nests arrays 9999 deep.
    for (const std::string& bad :
         {""s, "\x93\x01"s, "\x92\x01\xa1x"s, "\xdd\xff\xff\xff\xff"s, std::string(9999, '\x91')}) {
        EXPECT_EQ(FromMsgPack<Prize>(bad), std::nullopt);
    }
}

TEST(Json, HostileTextsDoNotParseAndWrongTypesGiveTheFallback) {
    // The run of brackets must be refused without exhausting the stack. The s suffix keeps the
    // zero byte in "1\0x" and what follows it.
    for (const std::string& bad : {std::string(100000, '['), "\"\xff\""s, "{} x"s, "1\0x"s, "1e999"s, R"({"a":})"s}) {
        EXPECT_EQ(Json::Parse(bad), std::nullopt);
    }
    const Json json = Json::Parse(R"({"big":1e30,"list":[4,"5"],"big":18446744073709551615})").value();
    EXPECT_EQ(json["list"][0].AsInt(), 4);
    EXPECT_EQ(json["list"][1].AsInt(-1), -1);
    // Both values given for "big" exceed the int64 range, so the fallback is due whichever
    // duplicate wins.
    EXPECT_EQ(json["big"].AsInt64(-1), -1);
    EXPECT_TRUE(json["none"]["deeper"][3].IsNull());
    // The invalid byte becomes the replacement character, and 0.1f is written as a float, without
    // the extra digits that widening to double would show.
    EXPECT_EQ(Json::Array({"\xff", 0.1f, true}).Dump(), "[\"\uFFFD\",0.1,true]");
}

TEST(Json, EveryControlAndQuoteIsEscapedAndTheTextReadsBackTheSame) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
    for (const std::string& text : {ascii, ascii + "日本語", "\"quoted\\"s}) {
        const std::string written = Json::Object({{text, text}}).Dump();
        EXPECT_EQ(written.find_first_of("\n\t\x01\x1f"), std::string::npos);
        EXPECT_EQ(Json::Parse(written).value()[text].AsString(), text);
    }
    // 0x7f is written unescaped. It is joined on separately because a raw literal does not
    // interpret escapes.
    EXPECT_EQ(Json("a\"\\\b\f\n\r\t\x01\x1f\x7f").Dump(), R"("a\"\\\b\f\n\r\t\u0001\u001f)"s + "\x7f\"");
}

} // namespace
