/*
 * Checks the story rules from the script text up to the choice of the next story. The first tests
 * parse tags, build typed commands from them and step or preview text that contains them. The
 * later ones need the rules fixture, because they set progress, fill a condition table and drive
 * the one shared story flow through scene changes and story ends.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "story/player/story_typewriter.h"
#include "story/replay/story_replay_menu_container.h"
#include "story/script/story_commands.h"
#include "support/rules_fixture.h"

namespace {

using Progress = GlobalSaveDataManager;
using enum SceneManager::FROM_TYPE;

// Parses a source that must be one whole tag. Where the parser gives no command, value() throws
// and the test fails.
StoryCommand Tag(std::string_view source) {
    StoryTagParser parser;
    EXPECT_EQ(parser.Parse(source, 0), source.size());
    return parser.Result.value();
}

TEST(StoryTags, ABracketThatIsNeverClosedGivesNoCommand) {
    StoryTagParser parser;
    // Parse returns the length it used, not the position after it: "[bg=forest]" has 11
    // characters, and the second closing bracket is left over.
    EXPECT_EQ(parser.Parse("a[bg=forest]]", 1), 11u);
    // Only the bracket itself is passed, so the words after it remain as text. The parser is used
    // again on purpose of the check below: no result may be left from the tag before.
    EXPECT_EQ(parser.Parse("Hello [world", 6), 1u);
    EXPECT_FALSE(parser.Result);
    EXPECT_EQ(parser.Parse("Hello", 0), 0u);
    EXPECT_EQ(Tag("[]").MainTag.Tag, "");
    // The parameter ends at the second equals sign.
    EXPECT_EQ(Tag("[a=b=c]").MainTag.Parameter, "b");
}

// Each case pairs a tag with its expected X and scale. chara_r alone stands at 1.63, but pos=lo
// moves it to -6. In the last case the unreadable x gives 0, and the unreadable scale leaves 0.8.
TEST(StoryTags, ACharacterTagsNameGivesItsPlaceUnlessAParameterDoes) {
    const std::tuple<const char*, float, float> cases[] = {{"[chara=1]", 0, 1},
                                                           {"[c_chara=1]", 0, 1},
                                                           {"[chara_r=1]", 1.63f, 0.8f},
                                                           {"[lo_chara=1]", -6, 0.8f},
                                                           {"[chara_r=1,pos=lo,scale=1]", -6, 1},
                                                           {"[chara_l=1,x=nowhere,scale=big]", 0, 0.8f}};
    for (const auto& [source, x, scale] : cases) {
        const CharacterCommand command(Tag(source));
        EXPECT_EQ(std::pair(command.X, command.Scale), std::pair(x, scale)) << source;
    }
    // Spaces around names and values are dropped. The tag names neither pose nor height, so 1 and
    // -2.8 are the defaults.
    const CharacterCommand spaced(Tag("[ chara_l = 2 , file = hero , face=3 ]"));
    EXPECT_EQ(std::tie(spaced.Id, spaced.FileName, spaced.Face, spaced.Pose, spaced.Y),
              std::tuple(2, "hero", 3, 1, -2.8f));
}

TEST(StoryTags, WhatCannotBeReadKeepsItsDefault) {
    // Of a parameter given twice the last one counts, so Id is 3.
    const PoseCommand pose(Tag("[pose=abc,id=1,id=3,loop=maybe]"));
    EXPECT_EQ(std::tie(pose.Pose, pose.Id, pose.IsLoop), std::tuple(1, 3, true));
    const MoveCommand move(Tag("[move_y=to,time=0.5]"));
    EXPECT_EQ(std::tie(move.IsVertical, move.Target, move.Duration), std::tuple(true, 20.f, 0.5f));
    EXPECT_TRUE(TintCommand(Tag("[tint,stop=false]")).IsStop);
    EXPECT_EQ(FadeCommand(Tag("[fadeOut=#fff]")).TargetColor, Color());
    EXPECT_EQ(FadeCommand(Tag("[fadeIn=notacolour]")).TargetColor, Color::Rgb(0));
}

TEST(StoryText, TheTypewriterStepsByCharacterAndSkipsOnlyToTheNextTag) {
    // The closed wait tag vanishes from the words, while the bracket that is never closed loses
    // only itself and "open" stays.
    StoryTypewriter typewriter("<b>灯り</b>だよ[wait=2]ね [open");
    EXPECT_EQ(typewriter.Words(), "<b>灯り</b>だよね open");
    typewriter.PassMarkup();
    EXPECT_EQ(typewriter.TypeCharacter(), U'灯');
    // A skip stops one character short of the tag, so よ is still there to be typed. The second
    // skip finds nothing more before the tag and must not pass it.
    typewriter.SkipAhead();
    EXPECT_EQ(typewriter.TypeCharacter(), U'よ');
    typewriter.SkipAhead();
    EXPECT_EQ(typewriter.Typed(), "<b>灯り</b>だよ");
    EXPECT_TRUE(typewriter.IsAtTag());
}

TEST(StoryText, PreviewsLeaveOutTheTags) {
    EXPECT_EQ(
        StoryReplayMenuContainer::GetDispBodyText({{.body = "[chara=1]Hel\nlo[wait=0.5]"}, {.body = " world []"}}),
        "Hello world []");
    // A closing bracket without an opening one is dropped too.
    EXPECT_EQ(GetExceptTagText("a[b]c]d"), "acd");
}

class StoryPreview : public RulesFixture {};

TEST_F(StoryPreview, ThePlayersFiguresStayInAndUnknownFiguresGo) {
    PlayDataManager::SetLog(PlayDataManager::LOG_TYPE::PRESTAGE, 60);
    PlayDataManager::SetLog(PlayDataManager::LOG_TYPE::COIN, 1234);
    // The log names in the text are lower case. The unknown gold leaves nothing behind, not even a
    // zero.
    EXPECT_EQ(StoryReplayMenuContainer::GetDispBodyText(
                  {{.body = "Rebirth [log=prestage], "}, {.body = "[log=coin] coins[log=gold]."}}),
              "Rebirth 60, 1234 coins.");
}

class StoryUnlocking : public RulesFixture {
protected:
    StoryUnlocking() {
        UseTable<StoryConditionMaster>(
            "group_id,story_id,condition_type,condition_arg\n"
            "1,1,STAGE,100\n1,2,STAGE,50\n2,3,STAGE,0\n1,4,PRESTAGE,80\n1,5,PRESTAGE,80");
        // Empty scenes under the real names let the flow change scenes without loading anything.
        for (const char* scene : {"stage", "story"}) World::Instance().RegisterScene(scene, [] {});
    }

    StoryFlow& flow = StoryFlow::Instance();
};

TEST_F(StoryUnlocking, BossStoriesGoByThisRunAndRebirthStoriesByTheBest) {
    Progress::SetCurrentStage(60);
    // Stage 60 has passed the 50 of story 2 but not the 100 of story 1, which is therefore the
    // next stage with a story.
    EXPECT_EQ(flow.GetPlayableStoryId(STAGE), 2);
    EXPECT_EQ(flow.GetNextStoryPlayStage(), 100);
    Progress::SetStoryFlag(2, true);
    EXPECT_EQ(flow.GetPlayableStoryId(PRESTAGE), 0);
    Progress::UpdateMaxStage(100);
    // The best stage is now 100, but the current one is still 60, so story 1 stays closed while
    // the rebirth stories, which need 80, open.
    EXPECT_EQ(flow.GetPlayableStoryId(STAGE), 0);
    EXPECT_EQ(flow.GetPlayableStoryId(PRESTAGE), 4);
}

TEST_F(StoryUnlocking, BossStoriesChainButRebirthStoriesAndTheDebugChainMarkNoMore) {
    Progress::SetCurrentStage(100);
    Progress::UpdateMaxStage(100);
    // Started by the debug call, story 4 leads on to 5, and neither is marked as done.
    flow.DebugPlayStory(4);
    flow.OnStoryEnd();
    EXPECT_EQ(flow.GetPlayingStoryId(), 5);
    flow.OnStoryEnd();
    EXPECT_FALSE(flow.IsStoryDone(4) || flow.IsStoryDone(5));

    // Entered by the scene change, story 4 is marked, but story 5 does not follow although its
    // condition is met as well.
    SceneManager::Instance().ExecSecneChange(PRESTAGE);
    flow.OnStoryEnd();
    EXPECT_TRUE(flow.IsStoryDone(4));
    EXPECT_EQ(flow.GetPlayingStoryId(), 0);

    SceneManager::Instance().ExecSecneChange(STAGE);
    for (const int expected : {1, 2}) {
        EXPECT_EQ(flow.GetPlayingStoryId(), expected);
        flow.OnStoryEnd();
    }
    // The return to the stage takes effect only after some time has passed.
    Pass(0.1s);
    EXPECT_EQ(SceneManager::CurrentSceneName(), "stage");
}

TEST_F(StoryUnlocking, AStrangersStoryCanRunNoTagAndNameNoPath) {
    flow.ForcePlayOriginalStory(
        {{.effect_prefab = "../Rig/blob", .bg_sprite = "a\\b", .bgm = "tv", .body = "<b>Hello [bg=x]、end。"}},
        "stage");
    const StoryData line = flow.GetPlayingStoryData().at(0);
    // Brackets from the story's author become full-width characters, which are plain text to the
    // parser. Only the waits that the flow itself puts after 、 and 。 keep real brackets.
    EXPECT_EQ(line.body, "＜b＞Hello ［bg=x］、[wait=0.5]end。[wait=0.5]");
    EXPECT_EQ(std::tie(line.effect_prefab, line.bg_sprite, line.bgm), std::tuple("unknown", "unknown", "tv"));
}

} // namespace
