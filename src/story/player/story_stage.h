#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "story/script/story_commands.h"

class Image;
class StoryCharacter;

/// What a story is acted on: its background, its actors and its screen effect, all of which a camera shake moves.
class StoryStage final : public Canvas {
public:
    StoryStage();

    void LoadBackground(const std::string& backgroundToShow);
    /// In place of the one that shows.
    void ShowEffect(std::string_view effectName);
    void Shake(const CameraShakeCommand& command);

    void ApplyCharacterCommand(const CharacterCommand& command);
    /// The actor of exactly that id, or null.
    StoryCharacter* FindCharacter(int id) const;
    /// The one that a tag acts on: that of the id, else actor 1, else the first. Null when there are none.
    StoryCharacter* GetCharacter(int id) const;
    /// Removes the actors and the effect.
    void Clear();

private:
    Handle<Widget> cameraShakeRoot;
    Handle<Image> bgImage;
    /// In world units.
    Handle<Node> boards;
    Handle<Node> effectObj;
    std::string backgroundName;
    /// By id, in the order in which they came on.
    std::vector<std::pair<int, Handle<StoryCharacter>>> characters;
};
