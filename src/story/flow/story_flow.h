#pragma once

#include <string>
#include <vector>

#include "app/scenes/scene_manager.h"
#include "engine/core/seconds.h"
#include "story/script/story_data.h"

/// The story's side of the scene router: which story is due, which one the story scene plays, and where its end leads.
///
/// A story that is due is noted in the save while it plays, so that it begins again if the game is closed; at its end
/// it is marked seen, and the next that is due follows. One that is played on demand leaves the save alone, and returns
/// to the scene that asked for it.
class StoryFlow final {
public:
    using FROM_TYPE = SceneManager::FROM_TYPE;

    static constexpr const char* PLAYING_STORY_ID_SAVE_KEY = "PLAYING_STORY_ID_SAVE_KEY";

    static StoryFlow& Instance();

    /// The unfinished story; 0 when there is none.
    static int GetPlayingStoryId();
    static void SetPlayingStoryId(int storyId);
    static void ClearPlayingStoryId() { SetPlayingStoryId(0); }

    // These go by the current dungeon, and give 0 for none.
    static bool IsStoryDone(int storyId);
    static int GetPlayableStoryId(FROM_TYPE fromType);
    static bool IsExistPlayableStory(FROM_TYPE fromType) { return GetPlayableStoryId(fromType) > 0; }
    static int GetNextStoryPlayStage();

    /// Plays the unfinished story, or else one that is due. False when there is neither.
    bool PlayDueStory(FROM_TYPE fromType);
    void ExecPlayStory(int storyId);
    /// Goes on through the whole condition table, and marks nothing as seen.
    void DebugPlayStory(int storyId);

    /// Plays what a player wrote, in which tags and markup are only text.
    void ForcePlayOriginalStory(std::vector<StoryData> lines, std::string backSceneName);
    void ForcePlayReplayStory(int storyId, std::string backSceneName);
    /// With a delay, which is in real time, the screen fades out first.
    void ForcePlayCharacterStory(int storyId, std::string backSceneName, Seconds delay = 0s);
    void PlaySpecialStory(int storyId, std::string backSceneName, Seconds delay = 0s);

    // For the story scene.
    std::vector<StoryData> GetPlayingStoryData() const;
    static std::string GetPlayingStoryFromType();
    bool IsPlayingNotDefaultStory() const { return kind != Kind::Due; }
    bool IsPlayOriginalStory() const { return kind == Kind::Original; }
    void OnStoryEnd();

    static void ForceSceneChangeToDefault();
    static void ForceSceneChangeToStoryMaker() { SceneManager::LoadScene("story_maker"); }
    static void ForceSceneChangeToStoryReplay() { SceneManager::LoadScene("story_replay"); }

private:
    enum class Kind { Due, Original, Replay, Character, Special };

    void PlayOnDemand(Kind storyKind, std::vector<StoryData> lines, std::string backSceneName, Seconds delay = 0s);
    void DebugPlayStoryAfter(int storyId);

    Kind kind = Kind::Due;
    std::vector<StoryData> onDemandLines;
    bool isStoryDebugMode = false;
};
