#pragma once

#include "engine/scene/node.h"

/// Destroys its node after a length of game time.
class SelfDelayDestroy final : public Component {
public:
    explicit SelfDelayDestroy(Seconds delay) : delay(delay) {}

private:
    void OnStart() override {
        After(delay, [this] { GetNode().Destroy(); });
    }

    Seconds delay;
};
