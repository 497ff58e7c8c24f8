#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "support/tables.h"
#include "support/temp_folder.h"

/// For testing rules and managers without screens: an empty save, the real tables, English, a fixed seed, a clock that
/// stands at noon on 2030-06-15 in UTC+9, and an empty world.
class RulesFixture : public testing::Test {
protected:
    RulesFixture() { Launch(); }
    ~RulesFixture() override { Quit(); }

    /// Quits and starts again on the same data folder. The test's own tables are forgotten.
    void Restart();
    /// Steps frames, and moves the clock along.
    void Pass(Seconds length);

    TempFolder dataFolder;
    VirtualClock clock{DateTime(2030, 6, 15, 3), 9h};

private:
    void Launch();
    void Quit();

    std::optional<Registry> registry;
};
