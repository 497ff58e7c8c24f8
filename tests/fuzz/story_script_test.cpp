// Bad bytes for the reader of a story's tags. Players write stories for each other, so any text may arrive.

#include <type_traits>

#include <gtest/gtest.h>

#include "story/script/story_assets.h"
#include "story/script/story_commands.h"
#include "support/bad_bytes.h"

namespace {

/// Builds each of the commands from the one tag, and lets it go.
template <class... Commands>
void BuildEach(const StoryCommand& command) {
    const auto build = [&command]<class Command>(std::type_identity<Command>) {
        [[maybe_unused]] const Command built{command};
    };
    (build(std::type_identity<Commands>{}), ...);
}

/// Every command that the player builds from a tag, built from this one whatever its name.
void BuildEveryCommand(const StoryCommand& command) {
    CharacterCommand::IsCharacterTag(command.MainTag.Tag);
    BuildEach<CharacterCommand, FaceCommand, PoseCommand, MoveCommand, ScaleCommand, ShakeCommand, OrderCommand,
              TintCommand, AlphaCommand, VoiceCommand, CameraShakeCommand, FadeCommand, TitleCommand>(command);
    story_assets::ChoiceCount(command.MainTag.Parameter);
    StoryTagParser::ParseList(command.MainTag.Parameter);
}

TEST(BadBytes, StoryScript) {
    const BadBytes script{
        .samples = {"[chara=3,pos=left,face=smile]Hello.[wait=0.5]", "[move_x=right,time=1.5,ease=out]",
                    "[tint=#ff8800cc][alpha=0.5,time=2][scale=1.2]", "[selectPanel=yes & no][selectJumpLabel=a & b]",
                    "[title=第一章 ランタン][fadeIn=1,color=black]", "[camera_shake=0.3,power=5][shake=2,count=3]"},
        .words = {"[", "]", "=", ",", "&", "chara=", "pos=", "time=", "#", "-1", "1e40", "nan", "inf", "left", "\xe3"}};
    script.Feed([](std::string_view text) {
        StoryTagParser parser;
        for (std::size_t offset = 0; offset < text.size();) {
            const std::size_t passed = parser.Parse(text, offset);
            if (parser.Result) {
                BuildEveryCommand(*parser.Result);
                for (const StoryTagParser::TagParameter& sub : parser.Result->SubCommands) {
                    StoryTagParser::TryParsePosition(sub.Parameter);
                }
            }
            offset += std::max<std::size_t>(passed, 1);
        }
    });
}

} // namespace
