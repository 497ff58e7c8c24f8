#pragma once

#include <functional>

#include "engine/scene/singleton_component.h"
#include "story/maker/user_story_data.h"

class Canvas;
class StoryListPanel;

/// Runs the scene in which players write stories and read one another's. It shows one of three screens. A story plays
/// in the story scene, after which this one is loaded again and goes on where it was.
class StoryMakerManager final : public SingletonComponent<StoryMakerManager> {
public:
    enum class MODE { TITLE, EDIT, AFTER_PLAY };

    static constexpr int POST_ENABLE_MIN_STAGE = 1000;

    void InitTitleMode();
    void InitEditMode();
    void InitAfterPlayMode();

    /// "make", "back", "code_input", or "watch_list", "my_data" or "like_list" with "_show" or "_hide".
    void OnTitleModeButtonClick(std::string_view buttonName);
    /// "replay", "like", "share", "report" or "back".
    void OnAfterPlayModeButtonClick(std::string_view buttonName);

    /// The title menu follows the first, and the after-play menu the second.
    void PlayStory(UserStoryData story);
    void PlayOtherPlayerStory(const ServerUserStoryData& server, const UserStoryData& story);

    static void OnStoryMenuPanelShare(const ServerUserStoryData& server, const UserStoryData& story, bool isSelf);
    static void ExecTextShare(std::string_view code, const UserStoryData& story, bool isSelf);

private:
    void OnCreate() override;

    void SetMode(MODE newMode, Canvas& newScreen);
    void ShowList(StoryListPanel& panel);
    void HideList();
    void AskForCode();
    void Leave();
    void Like();
    void Report();
    static void FadeOut(std::function<void()> callback);

    MODE mode = MODE::TITLE;
    Handle<Canvas> screen;
    Handle<StoryListPanel> list;
};
