#pragma once

#include "engine/core/color.h"
#include "story/script/story_tag_parser.h"

// The tags that have parameters, each read into its fields; docs/stories.md says what they do. Times are in seconds.

/// What is missing or unreadable keeps its default, and a name that is not known is passed over.
struct TypedCommand {
    /// The first parameter that was passed over, for the content check; empty when there is none.
    std::string ignored;
};

struct CharacterCommand : TypedCommand {
    explicit CharacterCommand(const StoryCommand& command);
    /// Whether it is one of the eleven names of this tag.
    static bool IsCharacterTag(std::string_view tag);

    std::string FileName;
    int Id = 0;
    int Face = 1;
    int Pose = 1;
    int Order = 0;
    float X = StoryTagParser::DefaultCenterX;
    float Y = StoryTagParser::DefaultY;
    float Scale = StoryTagParser::DefaultScaleCenter;
    bool IsRemove = false;
};

struct FaceCommand : TypedCommand {
    explicit FaceCommand(const StoryCommand& command);

    int Id = 0;
    int Face = 1;
};

struct PoseCommand : TypedCommand {
    explicit PoseCommand(const StoryCommand& command);

    int Id = 0;
    int Pose = 1;
    bool IsLoop = true;
};

struct MoveCommand : TypedCommand {
    explicit MoveCommand(const StoryCommand& command);

    int Id = 0;
    float Target = 0;
    float Duration = 0;
    bool IsVertical = false;
};

struct ScaleCommand : TypedCommand {
    explicit ScaleCommand(const StoryCommand& command);

    int Id = 0;
    float Duration = 0;
    float Scale = 0;
};

struct ShakeCommand : TypedCommand {
    explicit ShakeCommand(const StoryCommand& command);

    int Id = 0;
    float Duration = 0.8f;
    int Vibrato = 10;
    float X = 0.2f;
    float Y = 0.1f;
};

struct OrderCommand : TypedCommand {
    explicit OrderCommand(const StoryCommand& command);

    int Id = 0;
    int Order = 0;
};

struct TintCommand : TypedCommand {
    explicit TintCommand(const StoryCommand& command);

    int Id = 0;
    float Duration = 0;
    float Speed = 0.25f;
    float Alpha = 0.25f;
    bool IsStop = false;
};

struct AlphaCommand : TypedCommand {
    explicit AlphaCommand(const StoryCommand& command);

    int Id = 0;
    float Alpha = 1;
    float Duration = 0;
};

struct VoiceCommand {
    explicit VoiceCommand(const StoryCommand& command) : FileName(command.MainTag.Parameter) {}

    std::string FileName;
};

struct CameraShakeCommand : TypedCommand {
    explicit CameraShakeCommand(const StoryCommand& command);

    float Duration = 1;
    int Vibrato = 15;
    /// In canvas units.
    float X = 20;
    float Y = 15;
};

struct FadeCommand : TypedCommand {
    explicit FadeCommand(const StoryCommand& command);

    bool IsFadeIn = false;
    Color TargetColor{0, 0, 0};
    float Duration = 2;
};

struct TitleCommand : TypedCommand {
    explicit TitleCommand(const StoryCommand& command);

    int TitleId = 1;
    float Duration = 5;
    float FadeDuration = 2;
};
