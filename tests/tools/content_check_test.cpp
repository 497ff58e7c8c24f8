#include <gmock/gmock.h>

#include "content_check/game_tables.h"
#include "engine/core/text.h"
#include "support/temp_folder.h"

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
    WriteFile(root / "src/a.cpp", "f(Text(\"HALF\"), x.SetText(\"OK\"), Text(\"HALF_\" + n));\nf(Text(\"GONE\", 1));");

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
                        }));
}

} // namespace
