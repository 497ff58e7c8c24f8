#pragma once

#include <vector>

#include "engine/ui/widget.h"

class Button;
class Label;

/// The panel of a stage that waits for a revenge: the way back to the boss, two ways to grow stronger first, and a
/// hint that changes every so often.
class RevengeObjBox final : public Widget {
public:
    RevengeObjBox();

    /// For each time that it is shown.
    void Init();
    /// Narrows it to that width when it is wider.
    void FitWithin(float width);

private:
    void UpdateVideoButtonState();
    static std::vector<const char*> UsefulHints();
    Routine RotateHints();
    void WatchVideo();
    void PayVideoReward();

    Handle<Widget> panel;
    float fittedWidth = 0;
    Handle<Button> startButton;
    Handle<Widget> videoButtonObj;
    Handle<Widget> shopButton;
    Handle<Label> badgeText;
    Handle<Label> hintText;
    int currentIndex = -1;
};
