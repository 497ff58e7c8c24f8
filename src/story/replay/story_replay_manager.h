#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/singleton_component.h"

class CharacterStoryDialog;
class StoryReplayPanel;

/// Runs the scene in which stories are watched again: those seen after a boss or a rebirth, the servants' and the
/// special ones, a tab for each. The tab is remembered until the game quits. Nothing here changes the save.
class StoryReplayManager final : public SingletonComponent<StoryReplayManager> {
public:
    enum class TAB { STAGE, PRESTAGE, CHARACTER, SPECIAL };

    /// "stage", "prestage", "character" or "special"; any other name only fills the list anew.
    void OnTabClick(std::string_view tabName);
    void UpdateMenuPanel();
    void OnBackButtonClick();

private:
    void OnCreate() override;

    void CreateDefaultStoryContent(std::string_view conditionType);
    void CreateCharacterStoryContent();
    void CreateSpecialStoryContent();

    void OnPlayButtonClick(int storyId);
    void OnClickSpecialStoryPlayButton(int storyId);
    void OnServantSelectBttonClick(int storyId);
    void FadeOut(std::function<void()> callback);

    Handle<StoryReplayPanel> panel;
    Handle<CharacterStoryDialog> characterStoryDialog;
    bool isLeaving = false;
};
