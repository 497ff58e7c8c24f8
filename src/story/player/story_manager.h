#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton_component.h"
#include "story/player/story_typewriter.h"
#include "story/script/story_data.h"

class StoryMemoryObj;
class StoryScreen;
class StorySelectPanel;
class StoryStage;
struct FadeCommand;
struct TitleCommand;

/// Runs the story scene. It takes the lines from `StoryFlow`, types each a character at a time, carries out the tags as
/// it reaches them (story_tags.cpp), waits for a tap at each line's end, and reports when the story is over.
class StoryManager final : public SingletonComponent<StoryManager> {
public:
    enum class STATE {
        NONE,
        FADE_IN,
        FADE_OUT,
        DISP_TEXT,
        TAP_WAITING,
        SCENE_CHANGE,
        STATE_CHANGE_WAITING,
        CHOICE_WAITING,
        TITLE
    };

    static constexpr float normalTextDispSec = 0.035f;

    /// Types up to the next tag, or goes on to the next line.
    void OnTap();
    /// "share" or "skip".
    void OnTapUserStoryPlayingButton(std::string_view buttonName);
    /// Goes on at the next line that has this label, of which only the body counts. Without one the story ends.
    void JumpToLabel(const std::string& label);
    /// Begins again, on these lines.
    void PlayDebug(std::vector<StoryData> lines);

    StoryStage& Stage() { return *stage; }
    StoryScreen& Screen() { return *screen; }

    STATE state = STATE::NONE;
    /// Seconds from one character to the next.
    float textDispSec = normalTextDispSec;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ProgressStoryData();
    void ApplyLineFields(const StoryData& line);
    void OpenStory(const StoryData& firstLine);
    void BeginText(std::string body);
    void DisplayText();
    void DisplayTextNow();
    void TypeCharacter();
    void ShowMessageFrame(bool shown);
    void EndAtOnce();
    void Share();
    Routine FadeIn(STATE backState) { return Fade(1, 0, backState); }
    Routine FadeOut(STATE backState) { return Fade(0, 1, backState); }
    Routine Fade(float fromAlpha, float toAlpha, STATE backState);

    void ProcessTag(const StoryCommand& command);
    // Each passes over the tags that are not of its kind.
    void ProcessSceneTag(const StoryCommand& command);
    void ProcessChoiceTag(const std::string& tag, const std::string& value);
    void ProcessTypingTag(const std::string& tag, const std::string& value);
    void StartFade(const FadeCommand& command);
    Routine StartTitle(TitleCommand command, STATE backState);
    void ShowMemory(std::optional<float> number);

    Handle<StoryStage> stage;
    Handle<StoryScreen> screen;
    Handle<StorySelectPanel> storySelectPanel;
    Handle<StoryMemoryObj> storyMemoryObj;

    std::vector<StoryData> storyDataList;
    int dataIndex = -1;
    StoryTypewriter typewriter;
    float timer = 0;
    /// A fade tag changes it for the rest of the story.
    float fadeDuration = 2;
    bool textSkipping = false;
    /// Holds the typing for one step.
    bool isWaitAnimation = false;
};
