/*
 * Checks story markup in two ways: single lines go straight to the script check, and a whole story
 * file goes through the content build and then the content check. The first shows which markup is
 * refused and in what words, the second that a fault is traced back to the line of the story it
 * was written on.
 */
#include "content_check/script_check.h"

#include <gmock/gmock.h>

#include "content_check/game_tables.h"
#include "story/flow/story_master.h"
#include "support/built_content.h"

namespace {

using testing::HasSubstr;

TEST(ContentScripts, RefuseWhatWouldGoWrongInPlay) {
    // The first script is good and must give no fault. Several faults in one line come back as one
    // text, joined by semicolons.
    const std::pair<std::string, std::string> cases[] = {
        {"[face=2,id=1][pose=3][bg=black][se=alert]<b>Hi</b>[log=coin][jumpLabel=later]", ""},
        {"[fadein]", "unknown tag fadein"},
        {"[move=left,id=1]", "move cannot use move=left"},
        {"[shake,id=1,tmie=2]", "shake cannot use tmie=2"},
        {"[wait=long]", "wait takes a number"},
        {"[jumpLabel=earlier]", "no later label earlier"},
        {"[face=2,id=7]", "no actor 7 has come on"},
        {"[face=9,id=1][pose=9,id=1]", "servant_1 has no face 9; servant_1 has no pose 9"},
        {"[chara=2,file=nobody]", "no figure nobody"},
        {"[bg=x][effect=x][voice=x]", "no VOICE x; no background x; no effect x"},
        {"[selectPanel=StorySelectPanel2][selectJumpLabel=later&later][selectWait]",
         "a choice needs a panel, and a title and a label for each button"},
        {"[wait=1", "a stray bracket, or unknown markup"},
    };
    ContentCheck check(ProjectFolders::OfThisBuild());
    // The tested line stands between these two. A jump to "later" therefore works and one to
    // "earlier" does not, and actor 1 is on stage as servant_1 while actor 7 is not.
    const StoryMaster first{.label = "earlier", .body_en = "[chara=1,file=servant_1]"}, last{.label = "later"};
    for (const auto& [body, fault] : cases) {
        const StoryMaster line{.body_en = body};
        EXPECT_THAT(CheckScript(check, std::array{&first, &line, &last}), testing::ElementsAre("", fault, ""));
    }
}

TEST(ContentScripts, AreBuiltIntoRowsAndBlamedByTheirOwnLines) {
    const BuiltContent content;
    // The blank line ends the first entry, so the file gives two rows. The markup before and after
    // the text is put into both languages, and the two English lines share one cell.
    content.Write("stories/main/7_test.story",
                  "# A comment\nspeaker: 2\ndo: [wait=1]\nja: あ\nen: One,\nen: two\nthen: [skip]\n\ndo: [oops]\n");
    ASSERT_EQ(content.Build(), "");
    EXPECT_THAT(
        ReadFile(content.Output("resources/Master/StoryMasterTableAsset.csv")).value_or(""),
        testing::EndsWith("\n7,,,2,2,,,[wait=1]あ[skip],\"[wait=1]One, \ntwo [skip]\"\n7,,,,,,,[oops],[oops]\n"));

    ContentCheck check({.content = content.Source(""), .built = content.Output("")});
    DeclareStoryTables(check);
    EXPECT_THAT(check.Run(), testing::Contains(HasSubstr("7_test.story:9: unknown tag oops")));

    content.Write("stories/main/7_test.story", "\nja: あ\n");
    EXPECT_THAT(content.Build(), HasSubstr("7_test.story:2: the line is written in one language only"));
}

} // namespace
