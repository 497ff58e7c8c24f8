#pragma once

#include <functional>

#include "platform/system_screen.h"

class Button;
class Gauge;
class Label;

namespace platform {

/// A poster of the lantern shop over the whole window. It can be closed at any time, and stops game time while it is
/// up.
class HouseAdScreen final : public SystemScreen {
public:
    HouseAdScreen(int poster, std::function<void()> onClosed);

    /// Makes it a rewarded video, which must stay open for that long.
    Routine CountDown(Seconds length, std::function<void()> onWatched);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBack() override { Close(); }
    void Close();

    std::function<void()> onClosed;
    float timeScaleBefore = 1;
    Handle<Label> status;
    Handle<Gauge> progress;
    Handle<Button> closeButton;
};

} // namespace platform
