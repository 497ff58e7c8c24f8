/*
 * Steps the world at 60 frames a second. Passing time goes through the virtual step, so a derived
 * fixture's own frame order holds there too.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

/// An empty world whose frames the test steps itself.
class SceneFixture : public testing::Test {
protected:
    static constexpr Seconds frameLength = 1.0s / 60;

    // Runs before the registry member is destroyed.
    ~SceneFixture() override { World::Instance().Quit(); }

    virtual void Step() {
        Time::Advance(frameLength);
        World::Instance().Step();
    }

    void Pass(Seconds length) {
        for (long frames = std::lround(length / frameLength); frames > 0; --frames) Step();
    }

    Registry registry;
};
