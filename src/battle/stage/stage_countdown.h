#pragma once

#include <string>

#include "engine/core/seconds.h"

/// The time limit of a fight: one of `StageTimer`'s named countdowns, and whether it is running.
class StageCountdown final {
public:
    explicit StageCountdown(std::string name = {}) : name(std::move(name)) {}
    static std::string GetStageRemainSecSaveKey(int dungeonId = 0);

    void Start(float seconds);
    /// What remains can still be read.
    void Stop() { running = false; }
    bool IsRunning() const { return running; }

    float Remaining() const;
    /// Counts down by this frame, whether or not the stage is paused.
    void Advance();
    /// Takes off time spent in the background. A clock that went back takes it all.
    void Charge(Seconds away);
    void RunOut();

private:
    std::string name;
    bool running = false;
};
