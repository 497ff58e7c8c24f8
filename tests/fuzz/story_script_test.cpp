// Bad bytes for the reader of a story's tags. Players write stories for each other, so any text may arrive.

#include <gtest/gtest.h>

#include "story/script/story_assets.h"
#include "story/script/story_commands.h"
#include "support/bad_bytes.h"

namespace {

/// Every command that the player builds from a tag, built from this one whatever its name.
void BuildEveryCommand(const StoryCommand& command) {
    CharacterCommand::IsCharacterTag(command.MainTag.Tag);
    [[maybe_unused]] const CharacterCommand characterCommand{command};
    [[maybe_unused]] const FaceCommand faceCommand{command};
    [[maybe_unused]] const PoseCommand poseCommand{command};
    [[maybe_unused]] const MoveCommand moveCommand{command};
    [[maybe_unused]] const ScaleCommand scaleCommand{command};
    [[maybe_unused]] const ShakeCommand shakeCommand{command};
    [[maybe_unused]] const OrderCommand orderCommand{command};
    [[maybe_unused]] const TintCommand tintCommand{command};
    [[maybe_unused]] const AlphaCommand alphaCommand{command};
    [[maybe_unused]] const VoiceCommand voiceCommand{command};
    [[maybe_unused]] const CameraShakeCommand cameraShakeCommand{command};
    [[maybe_unused]] const FadeCommand fadeCommand{command};
    [[maybe_unused]] const TitleCommand titleCommand{command};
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
