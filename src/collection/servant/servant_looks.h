#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui.h"

class StoryCharacter;
struct ServantMaster;

/// A servant's illustration between its backdrop and its frame. Give it a width or a height to show it smaller.
class ServantLargeIllust final : public Chainable<ServantLargeIllust, Widget> {
public:
    ServantLargeIllust();

    ServantLargeIllust& UpdateIllust(const ServantMaster& master);

private:
    Handle<Image> background;
    Handle<Image> illust;
    Handle<Image> frame;
};

/// Plays any of the numbered clips of a servant's voice. It is hidden while it has no voice.
class ServantVoiceButton final : public Button {
public:
    ServantVoiceButton();

    void SetVoiceId(int voiceId);
    void PlayRandomVoice();

private:
    void Activate() override { PlayRandomVoice(); }

    std::string voicePrefix;
    /// Looked for at the first press.
    std::vector<std::string> voices;
};

/// Covers the canvas that it is added to with a closer look at a servant: its illustration, or the servant itself,
/// striking poses. It is hidden until `Show`. Journeys find "#preview_illust", "#preview_story", "#preview_pose",
/// "#preview_voice" and "#preview_close".
class ServantPreview final : public Widget {
public:
    explicit ServantPreview(const ServantMaster& master, std::function<void()> closeCallback = {});

    void Show();
    /// False when it was not showing.
    bool OnClose();

private:
    Widget& MakeActorPage();
    void ShowPage(bool isActorPage);
    void OnIllustButton() { ShowPage(false); }
    void OnStoryButton();
    void OnAnimationChangeButton() { AnimationUpdate(false); }
    void AnimationUpdate(bool forcePoseChange);
    void OnRandomVoiceButton();

    const ServantMaster& master;
    std::function<void()> closeCallback;
    Handle<Widget> illustContainer;
    Handle<Widget> storyContainer;
    Handle<Button> illustButton;
    Handle<Button> storyButton;
    Handle<Button> poseButton;
    /// Null for a servant that cannot act.
    Handle<StoryCharacter> servantSpine;
};
