/*
 * Sets up and tears down the game's global state around a test. Quitting ends the world while the
 * registry still exists, and launching makes a new registry before anything is provided to it.
 */
#include "support/rules_fixture.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/settings.h"

void RulesFixture::Launch() {
    registry.emplace();
    Settings::Instance() = {.dataFolder = dataFolder.Path(), .deviceLanguage = "en"};
    // The empty deleter leaves the clock to the fixture, whose member it is.
    registry->Provide(std::shared_ptr<Clock>(&clock, [](Clock*) {}));
    Random::Instance().Seed(1);
    World::Instance();
}

void RulesFixture::Quit() {
    World::Instance().Quit();
    registry.reset();
}

void RulesFixture::Restart() {
    Quit();
    Launch();
}

void RulesFixture::Pass(Seconds length) {
    constexpr Seconds frameLength = 1.0s / 60;
    for (long frames = std::lround(length / frameLength); frames > 0; --frames) {
        clock.Advance(frameLength);
        Time::Advance(frameLength);
        World::Instance().Step();
    }
}
