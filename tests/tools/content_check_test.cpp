/*
 * Runs the content check on the game's own content, where it must find nothing, and on small
 * made-up folders, where known faults must turn up. Those tests write tables, built files and code
 * into a temporary folder, declare the tables and run the check. The folder's path is then cut
 * from the messages, so that they read the same wherever it was made.
 */
#include <gmock/gmock.h>

#include "content_check/game_tables.h"
#include "engine/core/text.h"
#include "support/temp_folder.h"

// A made-up record with numbers, text, a flag and a list. Its type name is also the name of the
// table, as in tables/TorchMaster.
struct TorchMaster {
    int id = 0;
    std::string kind;
    bool lit = false;
    std::string icon;
    std::vector<int> next_ids;
    RECORD_FIELDS(id, kind, lit, icon, next_ids)
};

namespace {

TEST(Content, HasNoFaults) {
    const Faults faults = CheckGameContent();
    EXPECT_TRUE(faults.empty()) << text::Join(faults, "\n");
}

TEST(ContentCheck, NamesEachFaultWithItsFileAndLine) {
    const TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    WriteFile(root / "art/icons/flame.svg", "");
    WriteFile(root / "text/a.csv", "key,ja,en\nTORCH_001,あ,a\nHALF,あ,\nODD,\"[p1]\n\",[p2]\nHALF,あ,a\n");
    WriteFile(root / "tables/TorchMaster/a.csv",
              "id,kind,icon,next_ids,colour\n1,drawn,flame,\"2,9\",\n\n1,plain,none,,\n");
    WriteFile(root / "tables/TorchMaster/b.py", "");
    WriteFile(root / "built/generated/TorchMaster/b.csv", "id,kind,icon,lit\n2,drawn,smoke,false\nx,,,\n3\n");
    WriteFile(root / "tables/StrayMaster.csv", "id\n");
    // An empty file will do, since a sound is looked up by its existence alone. It is the one
    // sound here, so thud, dawn and dusk are missing.
    WriteFile(root / "built/resources/Audio/SE/tap.ogg", "");
    // HALF exists, even if one language is empty, so asking for it is no fault. SetText is a
    // method of another name, HALF_ is the beginning of a composed key, and the voice has no
    // literal, so these three are passed over. GONE is written out whole and has no row.
    WriteFile(root / "src/a.cpp",
              "f(Text(\"HALF\"), x.SetText(\"OK\"), Text(\"HALF_\" + n));\nf(Text(\"GONE\", 1));\n"
              "a.PlaySe(won ? \"tap\" : \"thud\");\na.PlayBgm(Pick(\"dawn\"));\na.PlayVoice(name);\nr.bgm = \"dusk\";");

    ContentCheck check({.content = root, .built = root / "built", .code = root / "src"});
    DeclareTexts(check);
    check.Table<TorchMaster>()
        .Unique("id")
        .Text("id", "TORCH_{:03}")
        .RefersTo("next_ids", "TorchMaster", "id")
        .Where("kind", "drawn")
        .Sprite("icon", "icons");

    Faults faults = check.Run();
    for (std::string& fault : faults) fault = text::Replace(fault, root.string() + "/", "");
    // The order is free, but the list is complete: one fault too many fails the test as one too
    // few does.
    EXPECT_THAT(faults, testing::UnorderedElementsAreArray({
                            "text/a.csv:3: HALF lacks en",
                            "text/a.csv:4: ODD has [p1] in one language only",
                            "text/a.csv:6: duplicate key HALF, first at text/a.csv:3",
                            "tables/StrayMaster.csv:1: StrayMaster is not declared in tools/content_check",
                            "tables/TorchMaster/a.csv:1: unknown column colour",
                            "tables/TorchMaster/a.csv:2: next_ids: no TorchMaster with id 9",
                            "tables/TorchMaster/a.csv:4: duplicate id 1, first at tables/TorchMaster/a.csv:2",
                            "built/generated/TorchMaster/b.csv:2: bad lit \"false\"",
                            "built/generated/TorchMaster/b.csv:2: id: no text TORCH_002",
                            "built/generated/TorchMaster/b.csv:2: icon: no file in icons named smoke.svg",
                            "built/generated/TorchMaster/b.csv:3: bad id \"x\"",
                            "built/generated/TorchMaster/b.csv:4: 1 cells for 4 columns",
                            "src/a.cpp:2: no text GONE",
                            "src/a.cpp:3: no sound SE/thud",
                            "src/a.cpp:4: no sound BGM/dawn",
                            "src/a.cpp:6: no sound BGM/dusk",
                        }));
}

TEST(ContentCheck, NamesTheEffectKindsThatNoRowGivesAndTheUseItemsThatGrow) {
    const TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    WriteFile(root / "text/a.csv", "key,ja,en\nDESC,あ,a\n");
    WriteFile(root / "tables/EffectMaster/a.csv",
              "effect_id,desc_key,effect_type,effect_condition_type,open_lv\n"
              "1,DESC,SERVANT_MOVE,tag,0\n2,DESC,EXEC_MONEY_GET,,2\n");
    WriteFile(root / "tables/ItemMaster.csv", "item_id,item_type,effect_id\n1,use,1\n2,use,2\n3,lv,2\n");

    ContentCheck check({.content = root, .built = root / "built", .code = root / "src"});
    DeclareTexts(check);
    DeclareBattleTables(check);
    DeclareInventoryTables(check);
    Faults faults = check.Run();
    for (std::string& fault : faults) fault = text::Replace(fault, root.string() + "/", "");

    EXPECT_THAT(faults, testing::Contains("tables/ItemMaster.csv:3: the effects of a use item open at level 0 and do "
                                          "not grow"));
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("ItemMaster.csv:2:"))));
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("ItemMaster.csv:4:"))));
    // The kinds that no row gives are listed together in one fault, which is placed at the table's
    // first row.
    const auto kinds = std::ranges::find_if(faults, [](const std::string& f) { return f.starts_with("tables/Eff"); });
    ASSERT_NE(kinds, faults.end()) << text::Join(faults, "\n");
    EXPECT_THAT(*kinds, testing::StartsWith("tables/EffectMaster/a.csv:2: no effect row gives "));
    // The comma after a name keeps it from matching the beginning of a longer one.
    for (const char* missing : {"SERVANT_ID_SPEED_ADD, ", "EXEC_PRESTAGE_TIME_RECOVER, ", "rarity_above"}) {
        EXPECT_THAT(*kinds, testing::HasSubstr(missing));
    }
    // Besides the kinds that the two rows give, NONE and PLAYER_CRITICAL_DAMAGE_MULTI must be
    // absent from the list, though neither row has them.
    for (const char* given :
         {"NONE", "EXEC_MONEY_GET,", "SERVANT_MOVE,", "PLAYER_CRITICAL_DAMAGE_MULTI", " none,", " tag,"}) {
        EXPECT_THAT(*kinds, testing::Not(testing::HasSubstr(given)));
    }
}

TEST(ContentCheck, NamesWhatCannotBeEarnedSpentOrObtained) {
    const TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    WriteFile(root / "tables/MaterialMaster.csv", "material_id\n1\n2\n3\n");
    WriteFile(root / "tables/ServantMaster.csv", "servant_id\n1\n2\n");
    WriteFile(root / "tables/ArtifactMaster.csv", "artifact_id\n1\n");
    WriteFile(root / "tables/GachaContentsMaster.csv", "gacha_contents_id,contents_type,contents_id\n1,servant,1\n");
    WriteFile(root / "tables/TradeCenterMaster.csv", "trade_type,trade_type_arg\nARTIFACT,1\n");
    // Stages grant table 10, and servants cost tables 20 and 30. Material 1 is in 10 and 20, so it
    // is both granted and spent; material 2 is in 10 alone. Material 3 has a count of 0, which
    // does not count as spending it.
    WriteFile(root / "tables/ResourceTableMaster.csv",
              "resource_table_id,resource_type,resource_type_arg,count\n"
              "10,MATERIAL,1,5\n10,MATERIAL,2,5\n10,RELIC,0,3\n20,MATERIAL,1,2\n30,MATERIAL,3,0\n");
    WriteFile(root / "tables/StageRewardMaster.csv", "resource_table_id\n10\n");
    WriteFile(root / "tables/ServantBaseMaster.csv", "resource_table_id\n20\n30\n");

    ContentCheck check({.content = root, .built = root / "built", .code = root / "src"});
    DeclareGameTables(check);
    Faults faults = check.Run();
    // Declaring the whole game's tables also brings faults about those that have no source here.
    // Only messages with one of these four endings are kept.
    std::erase_if(faults, [](const std::string& fault) {
        return std::ranges::none_of(std::array{" spent", " granted", " anywhere", " obtained"},
                                    [&fault](const char* end) { return fault.ends_with(end); });
    });
    for (std::string& fault : faults) fault = text::Replace(fault, root.string() + "/", "");
    EXPECT_THAT(faults, testing::UnorderedElementsAreArray({
                            "tables/ResourceTableMaster.csv:2: RELIC is granted but never spent",
                            "tables/MaterialMaster.csv:3: MATERIAL:2 is granted but never spent",
                            "tables/MaterialMaster.csv:4: MATERIAL:3 is neither granted nor spent anywhere",
                            "tables/ServantMaster.csv:3: SERVANT:2 cannot be obtained",
                        }));
}

} // namespace
