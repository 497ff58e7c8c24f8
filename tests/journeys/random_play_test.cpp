// A restless player: random taps, sweeps, the back key, trips to the background, restarts and clock jumps either way,
// from each of the developers' data sets. Whatever it does, the game must not crash, and once the player backs out
// of everything the battle must go on: no pause reason and no cover may be left behind.

#include <cstdlib>
#include <random>

#include "support/battle_goes_on.h"
#include "support/journey.h"

namespace {

/// A short run; RANDOM_PLAY_ACTIONS asks for a longer one.
int ActionsPerSet() {
    const char* asked = std::getenv("RANDOM_PLAY_ACTIONS");
    return asked ? std::max(1, std::atoi(asked)) : 300;
}
/// RANDOM_PLAY_SEED gives other runs, so that several long ones can play side by side.
unsigned FirstSeed() {
    const char* asked = std::getenv("RANDOM_PLAY_SEED");
    return asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) * 8 : 0;
}
constexpr int actionsBetweenChecks = 60;

class RandomPlay : public Journey {
protected:
    void Play(unsigned seed) {
        random.seed(seed);
        for (int action = 1, last = ActionsPerSet(); action <= last; ++action) {
            SCOPED_TRACE("action " + std::to_string(action));
            Act();
            if (!IsRunning()) Launch();
            if (action % actionsBetweenChecks == 0) ExpectTheBattleGoesOn(*this, random);
        }
    }

private:
    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    Seconds SecondsBetween(float low, float high) { return Seconds(Between(low, high)); }

    void Act() {
        const int roll = Roll(100);
        if (AcceptADownload(*this)) {
        } else if (roll < 60) {
            TapSomething(*this, random);
        } else if (roll < 72) {
            Drag({Between(-280, 280), Between(-350, 100)}, {Between(-280, 280), Between(0, 400)});
        } else if (roll < 80) {
            HoldAt({Between(-280, 280), Between(-350, 0)}, SecondsBetween(0.2f, 2));
        } else if (roll < 88) {
            Back();
        } else if (roll < 92) {
            Suspend();
            MoveClock(SecondsBetween(0, 120));
            Resume();
        } else if (roll < 94) {
            Restart();
        } else if (roll < 97) {
            // Mostly forward, sometimes back, as a player who changes the device's date might.
            MoveClock(Roll(4) == 0 ? -SecondsBetween(60, 86400) : SecondsBetween(60, 3 * 86400));
        } else {
            TapAt({Between(-320, 320), Between(-568, 568)});
        }
        Wait(SecondsBetween(0.05f, 1.5f));
    }

    std::mt19937 random;
};
IN_BOTH_LANGUAGES(RandomPlay);

TEST_P(RandomPlay, FromEachDataSetTheBattleAlwaysGoesOn) {
    AllowPopUps();
    unsigned seed = FirstSeed() + (IsJapanese() ? 1 : 2);
    for (const char* set : {"early", "mid", "late"}) {
        SCOPED_TRACE(set);
        LaunchWithDataSet(set);
        Play(seed++);
        Quit();
    }
}

} // namespace
