#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/canvas.h"

/// The gate in front of the title screen. Behind the studio's emblem it gets a user id if the save has none, and checks
/// that the game and its content are up to date.
class StartSceneManager final : public Canvas {
public:
    StartSceneManager();

private:
    void OnCreate() override;
    void OnStart() override { Begin(); }
    void OnResume() override;

    Routine Begin();
    Routine GenerateUserId();
    void ExecSceneChange();
    /// Waits until so long has passed since that moment, which may have passed already.
    Routine DelayFromDateToSec(DateTime fromDate, Seconds totalDelaySec);
    Routine TransitionToTitleScene(DateTime fromDate);

    Handle<Widget> emblem;
    /// The player was sent to update the game, so each return from the background is worth another look.
    bool isEnableResumeCheck = false;
};
