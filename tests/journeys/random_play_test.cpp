// A restless player: random taps, sweeps, the back key, trips to the background, restarts and clock jumps either way,
// from each of the developers' data sets. Whatever it does, the game must not crash, and once the player backs out
// of everything the battle must go on: no pause reason and no cover may be left behind.

#include <cstdlib>
#include <random>
#include <sstream>

#include "battle/clock/stage_state_manager.h"
#include "battle/clock/stage_timer.h"
#include "drive/script.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widget.h"
#include "support/journey.h"

namespace {

/// A short run; RANDOM_PLAY_ACTIONS asks for a longer one.
int ActionsPerSet() {
    const char* asked = std::getenv("RANDOM_PLAY_ACTIONS");
    return asked ? std::max(1, std::atoi(asked)) : 300;
}
constexpr int actionsBetweenChecks = 60;

class RandomPlay : public Journey {
protected:
    void Load(const std::string& set) {
        Launch();
        std::istringstream script("load " + set);
        std::ostringstream out;
        RunScript(*this, script, out);
    }

    void Play(unsigned seed) {
        random.seed(seed);
        for (int action = 1, last = ActionsPerSet(); action <= last; ++action) {
            SCOPED_TRACE("action " + std::to_string(action));
            Act();
            if (!IsRunning()) Launch();
            if (action % actionsBetweenChecks == 0) ExpectTheBattleGoesOn();
        }
    }

private:
    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    Seconds SecondsBetween(float low, float high) { return Seconds(Between(low, high)); }

    void Act() {
        const int roll = Roll(100);
        if (AcceptADownload()) {
        } else if (roll < 60) {
            TapSomething();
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

    /// Downloads are always taken: stamps have no pictures without theirs, and the journey would fail on the misses.
    bool AcceptADownload() {
        if (World::Instance().SceneName() != "asset_download") return false;
        for (const char* way : {"#2", "#screen"}) {
            if (CanTap(way)) {
                Tap(way);
                return true;
            }
        }
        return false;
    }

    /// Something that a finger could reach now, chosen at random.
    void TapSomething() {
        std::vector<Vec2> reachable;
        for (const ui::Sighting& seen : ui::Tappables()) {
            if (!seen.widget->IsInteractable()) continue;
            if (const std::optional<Vec2> point = ui::TapPoint(*seen.widget)) reachable.push_back(*point);
        }
        if (reachable.empty()) return Wait(0.5s);
        TapAt(reachable[Roll(static_cast<int>(reachable.size()))]);
    }

    static bool IsTheBattleFree() {
        using enum StageStateManager::TYPE;
        const StageTimer* timer = StageTimer::Existing();
        const StageStateManager* state = StageStateManager::Existing();
        return World::Instance().SceneName() == "stage" && timer && state && !timer->IsPause() &&
               state->IsEnable(STAGE_OBJ_TAP) && state->IsEnable(STAGE_UI_TAP) && state->IsEnable(GLOBAL_MENU_TAP) &&
               state->IsEnable(STAGE_OBJ_POP);
    }

    static std::string HeldReasons() {
        std::string held;
        if (const StageTimer* timer = StageTimer::Existing()) {
            for (const std::string& reason : timer->PauseReasons()) held += " clock:" + reason;
        }
        if (const StageStateManager* state = StageStateManager::Existing()) {
            for (int type = 0; type < 4; ++type) {
                for (const std::string& reason : state->DisableReasons(StageStateManager::TYPE(type)))
                    held += fmt::format(" input{}:{}", type, reason);
            }
        }
        return held;
    }

    /// Closes whatever is open, as a player would: the way out of a dialog first, the back key otherwise, and now and
    /// then whatever is at hand, since some choices have no way out but to choose.
    void CloseSomething(int tries) {
        if (AcceptADownload()) return;
        if (World::Instance().SceneName() != "stage") {
            // On the way in again: the title, the terms, a download.
            for (const char* way : {"#start", "#2", "#screen", "#ok", "#close"}) {
                if (CanTap(way)) return Tap(way);
            }
            return TapSomething();
        }
        for (const char* way : {"#close", "#leave", "#no", "#1", "#ok", "#next", "#screen"}) {
            if (CanTap(way)) return Tap(way);
        }
        if (tries % 3 == 2) return TapSomething();
        Back();
    }

    /// Backs out of whatever is open and gives the battle time to take up again: intros, cut-ins and other passing
    /// animations hold the stage for a while of their own.
    void ExpectTheBattleGoesOn() {
        for (int tries = 0; tries < 45; ++tries) {
            if (Await(IsTheBattleFree, 5s)) return;
            if (!IsRunning()) {
                Launch();
                continue;
            }
            CloseSomething(tries);
            Wait(0.5s);
        }
        ADD_FAILURE() << "The battle does not go on; held:" << HeldReasons() << "\n" << Dump();
        Restart(); // so that the rest of the run is still worth something
    }

    bool Await(bool (*condition)(), Seconds limit) {
        for (Seconds waited = 0s; IsRunning() && waited < limit; waited += frameLength) {
            if (condition()) return true;
            Step();
        }
        return IsRunning() && condition();
    }

    std::mt19937 random;
};
IN_BOTH_LANGUAGES(RandomPlay);

TEST_P(RandomPlay, FromEachDataSetTheBattleAlwaysGoesOn) {
    AllowPopUps();
    unsigned seed = IsJapanese() ? 1 : 2;
    for (const char* set : {"early", "mid", "late"}) {
        SCOPED_TRACE(set);
        Load(set);
        Play(seed++);
        Quit();
    }
}

} // namespace
