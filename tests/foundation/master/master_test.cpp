/*
 * Checks how CSV text becomes typed rows, how those rows are looked up, and how constants and
 * translated texts are read from them. UseTable replaces the table behind a manager, so a test can
 * load several in turn. Where a lookup falls back to a default or an empty text, Misses shows
 * whether that was reported.
 */
#include <gmock/gmock.h>

#include "engine/core/misses.h"
#include "foundation/master/const_master.h"
#include "foundation/master/string_master.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/save/whole_save.h"
#include "foundation/settings.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Language = StringMasterManager::Language;
using Tables = RulesFixture;
using Texts = RulesFixture;

struct LampMaster {
    int id = 0;
    std::string name;
    bool lit = false;
    BigInt price;
    std::vector<int> oils;
    std::vector<std::string> tags;
    // Names the fields that columns are matched to, and sets their order in the JSON text checked
    // below.
    RECORD_FIELDS(id, name, lit, price, oils, tags)
};

using LampMasterTable = MasterTable<LampMaster>;

class LampMasterManager final : public MasterManager<LampMasterManager, LampMasterTable> {};

const LampMasterManager& Lamps() {
    return LampMasterManager::Instance();
}

TEST_F(Tables, CellsAreConvertedByTheirFieldsKind) {
    // Columns are found by name, so their order is free, and the unnamed and unknown ones are
    // skipped. In a list cell, blanks between commas are dropped: ",1,, 2," gives 1 and 2.
    UseTable<LampMaster>(
        "name,,id,lit,price,oils,tags,unknown\n"
        "\"a, \"\"b\"\"\",note,,false,100000000000000000000,\",1,, 2,\",\"x, y\",?\n"
        "0,,2,0,,0,0,\n");
    ASSERT_EQ(Lamps().All().size(), 2u);
    const LampMaster& first = Lamps().First();
    EXPECT_EQ(first.name, "a, \"b\"");
    // The cell says "false", yet it reads as true; the 0 in the second row reads as false.
    EXPECT_TRUE(first.lit);
    EXPECT_EQ(first.price, BigInt::Pow(10, 20));
    EXPECT_THAT(first.oils, ElementsAre(1, 2));
    EXPECT_THAT(first.tags, ElementsAre("x", "y"));
    // A lone 0 in a list cell stands for an empty list, and an empty price cell becomes 0.
    EXPECT_EQ(ValueRef::Of(Lamps().All()[1]).ToText(),
              R"({"id":2,"name":"0","lit":false,"price":"0","oils":[],"tags":[]})");
}

TEST_F(Tables, ABadLineEndsTheImportAndKeepsTheRowsBeforeIt) {
    for (const char* bad : {"", "2,b,extra", "two,b"}) {
        UseTable<LampMaster>(fmt::format("id,name\n1,a\n{}\n3,c\n", bad));
        EXPECT_EQ(Lamps().All().size(), 1u) << bad;
    }
    EXPECT_THAT(Misses::Take(), ElementsAre(HasSubstr("line 3"), HasSubstr("line 3")));
}

TEST_F(Tables, LookupsGoInSourceOrderAndRowsOutliveTheirManager) {
    UseTable<LampMaster>("id,name\n5,a\n3,b\n3,c");
    // Kept across the change of table below, where it must still refer to a live row.
    const LampMaster& held = Lamps().FindOrDefault(&LampMaster::id, 3);
    EXPECT_EQ(Lamps().Find(&LampMaster::id, 3, &LampMaster::name, "c"), &Lamps().All()[2]);
    EXPECT_EQ(Lamps().Where([](const LampMaster& row) { return row.id < 4; }).size(), 2u);
    // No row has id 9, so one lookup gives the first row and the other a blank one.
    EXPECT_EQ(Lamps().FindOrFirst(&LampMaster::id, 9).id, 5);
    EXPECT_EQ(Lamps().FindOrDefault(&LampMaster::id, 9).id, 0);

    UseTable<LampMaster>("id,name");
    // With no first row to give, this falls back to a blank row too.
    EXPECT_EQ(Lamps().FindOrFirst(&LampMaster::id, 3).name, "");
    EXPECT_EQ(held.name, "b");
}

TEST_F(Tables, ConstantsComeFromTheirTextOrTheDefault) {
    UseTable<ConstMaster>("key,value,string_value\nA,1,75\nA,2,76\nEMPTY,3,\nRATE,0,0.25");
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    // The number is read from string_value, not from value, and the first of two rows with the
    // same key wins.
    EXPECT_EQ(constants.GetInt("A", 60), 75);
    // An empty text is no number, so the default applies; as a string it is a valid answer.
    EXPECT_EQ(constants.GetInt("EMPTY", 60), 60);
    EXPECT_EQ(constants.GetString("EMPTY", "x"), "");
    EXPECT_EQ(constants.GetInt("RATE", 60), 60);
    EXPECT_EQ(constants.GetFloat("RATE"), 0.25f);
    EXPECT_EQ(constants.GetInt("NONE", 60), 60);
    // Only an absent key is reported, not a cell that fails to convert.
    EXPECT_THAT(Misses::Take(), ElementsAre("constant: NONE"));
}

TEST_F(Texts, PlaceholdersAreFilledInOrderAndNothingFallsBack) {
    // The doubled backslashes put a literal \n and \t into the cell. Text turns the first into a
    // line break and leaves the second as it is.
    UseTable<StringMaster>("key,ja,en\nPAIR,,[p1]/[p2]\\n\\t[p1]\nJA_ONLY,あ\nSERVANT_NAME_007,,Wick");
    EXPECT_EQ(Text("PAIR", 3, 1.05f), "3/1.05\n\\t3");
    EXPECT_EQ(Text("PAIR", 3), "3/[p2]\n\\t3");
    // Placeholders are filled one after the other, so the "[p2]" put in for [p1] is itself
    // replaced by x.
    EXPECT_EQ(Text("PAIR", "[p2]", std::string("x")), "x/x\n\\tx");
    EXPECT_EQ(StringMasterManager::GetServantName(7), "Wick");
    EXPECT_EQ(Text(""), "");
    EXPECT_EQ(Text("JA_ONLY"), "");
    // The empty key is answered quietly; a key without text in the current language is reported.
    EXPECT_THAT(Misses::Take(), ElementsAre("text: JA_ONLY"));
}

TEST_F(Texts, TheDeviceChoosesTheFirstLanguageAndTheSaveAllLaterOnes) {
    Settings::Instance().deviceLanguage = "fr";
    // There is no French, so the choice falls on Japanese.
    EXPECT_EQ(StringMasterManager::GetLangName(), "ja");
    Restart();
    EXPECT_EQ(StringMasterManager::GetLangName(), "ja");

    const SaveEntries backup = ReadWholeSave().value();
    StringMasterManager::SetLanguage(Language::English);
    EXPECT_EQ(StringMasterManager::GetLangName(), "en");
    ReplaceWholeSave(backup);
    // The language is part of the save, so replacing the save must also change the one in use.
    EXPECT_EQ(StringMasterManager::GetLangName(), "ja");
}

} // namespace
