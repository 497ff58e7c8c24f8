/*
 * Runs the content build on small source folders and checks the files it writes and the message it
 * returns, which is empty on success.
 */
#include <gmock/gmock.h>

#include "support/built_content.h"

namespace {

TEST(ContentBuild, JoinsATablesFilesByColumnNameAndDropsWhatIsStale) {
    const BuiltContent content;
    // The two files share just the id column. The joined header is id, name, hp, so the first row
    // ends in an empty hp and the second has an empty name. The value 10**20 does not fit 64 bits
    // and must come through digit by digit.
    content.Write("tables/BossMaster/a.csv", "id,name\n1,\"Cap, the Gloomy\"\n");
    content.Write("tables/BossMaster/b.py", "def rows():\n    yield {'hp': 10**20, 'id': 2}\n");
    ASSERT_EQ(content.Build(), "");
    EXPECT_EQ(ReadFile(content.Output("resources/Master/BossMasterTableAsset.csv")),
              "id,name,hp\n1,\"Cap, the Gloomy\",\n2,,100000000000000000000\n");
    EXPECT_TRUE(FileExists(content.Output("generated/BossMaster/b.csv")));

    RemovePath(content.Source("tables/BossMaster/b.py"));
    ASSERT_EQ(content.Build(), "");
    EXPECT_FALSE(FileExists(content.Output("generated/BossMaster/b.csv")));
}

TEST(ContentBuild, NamesTheFileAndLineOfAFault) {
    const std::pair<std::string, std::string> faultsOnLineTwo[] = {
        {"text/menu.csv", "key,ja,en\nOK,a,b,c\n"},
        {"tables/BossMaster.py", "def rows():\n    yield 1 / 0\n"},
        {"art/ui/frame.svg", "<svg>\n<g></svg>"},
        {"figures/rigs/blob.json", "{\n\"start\": \"nowhere\"}"},
        {"figures/enemy/bat.svg", "<svg width=\"9\" height=\"9\"\ndata-rig=\"none\"/>"},
    };
    for (const auto& [file, text] : faultsOnLineTwo) {
        // Fresh content for each case, so that a fault is not mixed with those before it.
        const BuiltContent content;
        content.Write(file, text);
        EXPECT_THAT(content.Build(), testing::HasSubstr(file + ":2: "));
    }
}

} // namespace
