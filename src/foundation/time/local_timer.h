#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"

/// A stopwatch on the device's clock, read once a frame. If the player sets the clock back, it runs backwards.
class LocalTimer final : public Component {
public:
    /// On a new node of that name.
    static LocalTimer& Create(std::string name);
    void Destroy();

    double TotalSec() const { return totalSec; }
    /// The seconds counted in the last frame.
    double DeltaTime() const { return deltaTime; }

    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    void PauseToggle() { isPause = !isPause; }
    bool IsPause() const { return isPause; }

    /// Leaves out the time that the application spends in the background.
    bool isSuspendStop = false;

private:
    void OnStart() override;
    void Update() override;
    void OnResume() override;

    double totalSec = 0;
    double deltaTime = 0;
    DateTime lastFrameTime; // in UTC, so that a change of zone or daylight saving adds nothing
    bool isPause = false;
};
