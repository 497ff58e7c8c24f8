#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

class Image;
class Label;

/// What lies over a story's stage: the fade, the message window and the buttons. A tap anywhere else reads on.
/// Journeys find "#skip", "#share" and, at the end of a line, "#cursor".
class StoryScreen final : public Canvas {
public:
    struct Actions {
        std::function<void()> tap;
        std::function<void()> share;
        std::function<void()> skip;
    };

    explicit StoryScreen(const Actions& actions);

    /// Lays out a line, none of which shows yet.
    void SetWords(std::string words);
    /// Shows as much of the line as this, its beginning.
    void Reveal(std::string_view typed);
    int RevealedCount() const { return revealed; }
    /// 0 hides the name.
    void SetSpeaker(int speakerNameId);

    /// Covers the stage with that colour, its alpha included.
    void SetCover(Color coverColor);
    void ClearCover() { SetCover(fadeCover->color.WithAlpha(0)); }
    void FadeCover(float from, float to, Seconds length);
    float CoverAlpha() const { return fadeCover->alpha; }

    Handle<Widget> messageFrame;
    Handle<Label> messageText;
    Handle<Image> cursorImage;
    Handle<Widget> skipButton;
    /// Holds the share button; inactive at first.
    Handle<Widget> userStoryUIContainer;
    /// The parent of choices, the gauge and the title card.
    Handle<Widget> overlays;

private:
    Widget& MakeMessageFrame();
    void OnStart() override;
    void LateUpdate() override;

    Handle<Cover> fadeCover;
    Handle<Label> speakerName;
    Tween fade;
    int revealed = 0;
};
