#pragma once

#include <functional>

#include "engine/ui/canvas.h"

class Label;
class ServantLargeIllust;
struct ServantMaster;

/// Announces the story that a servant's new level has opened, and offers to play it. Journeys tap "#watch".
class CharacterStoryOpenCanvas final : public Canvas {
public:
    CharacterStoryOpenCanvas();

    /// The callback hears the first press of the button.
    void Show(const ServantMaster& servantMaster, std::size_t storyIndex, std::function<void()> callback);
    void SetData(const ServantMaster& servantMaster, std::size_t storyIndex);
    void ShowButtonBox();
    void OnButtonClick();
    /// Removes it, and then calls back.
    void FadeOut(std::function<void()> callback);

private:
    Handle<Widget> rays;
    Handle<ServantLargeIllust> illust;
    Handle<Label> servantName;
    Handle<Label> storyDescription;
    Handle<Widget> buttonBox;
    std::function<void()> nextButtonClickCallback;
};
