#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "story/script/story_data.h"

class Button;
class Label;
struct ServantMaster;
struct StoryConditionMaster;

/// A story in a list: its title, its first words and a play button. Journeys find story 7's as "#story_7/play".
class StoryReplayMenuContainer : public Widget {
public:
    StoryReplayMenuContainer();

    /// A main story, titled by the stage that brings it, or by a dash when that is the first stage or none.
    void SetData(const StoryConditionMaster& storyConditionMaster, const std::vector<StoryData>& lines);
    void SetStoryData(int id, const std::vector<StoryData>& lines, std::string title);
    void SetPlayButtonClickCallback(std::function<void(int storyId)> callback) { onPlay = std::move(callback); }
    void OnPlayButtonClick();

    /// The lines run together, with the player's figures in and without the other tags.
    static std::string GetDispBodyText(const std::vector<StoryData>& lines);

protected:
    void Lock();

private:
    Handle<Label> titleText;
    Handle<Label> bodyText;
    Handle<Button> playButton;
    std::function<void(int)> onPlay;
    int storyId = 0;
};

/// One of a servant's stories, which is locked until the servant has reached its level.
class CharacterStoryMenuContainer final : public StoryReplayMenuContainer {
public:
    void SetData(const ServantMaster& servantMaster, std::size_t storyIndex, bool isUnlocked);
};
