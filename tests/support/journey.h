#pragma once

#include <set>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "foundation/master/text.h"
#include "support/tables.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

/// Plays the real game on a temporary data folder against a real server, with a fixed seed and a clock that starts at
/// noon on 2030-06-15 in UTC+9. The game is open but not launched when the test begins, so the save can be prepared.
/// A journey fails on every missing text, picture or sound, and on every label that overflows. See docs/testing.md.
class Journey : public testing::TestWithParam<const char*>, public Driver {
protected:
    Journey();

    /// Launches straight into the battle, as a player who has been through the title screen.
    void EnterBattle();
    /// Quits, and enters the battle again after that long.
    void RestartIntoBattle(Seconds away = 0s);
    /// Enters the battle again on the data folder as it stands now, as a game that was killed leaves it: what it would
    /// have saved or paid on the way out is not there.
    void KillIntoBattle();
    /// Quits, and opens the game on an empty data folder, as on another device.
    void SwitchToNewDevice();
    /// Launches, and replaces the save with one of the debug data sets, as the developer menu's "load" does.
    void LaunchWithDataSet(const std::string& set);

    /// Runs now and again after every restart, which forgets a test's own tables.
    void AtEveryLaunch(std::function<void()> step);
    /// Lets tutorials, stories and the other things that open by themselves do so. They are silenced otherwise, so that
    /// no journey depends on another feature's content. Call it before preparing anything else.
    void AllowPopUps();
    /// The journey needs a miss that contains this text, and fails without one.
    void ExpectMiss(std::string part) { expectedMisses.push_back(std::move(part)); }

    /// Lets opening motions settle, and saves the screen as screens/<name>.<language>.png beside the program. The
    /// journey fails on whatever `ScreenFlaws` finds there.
    void Shot(std::string_view name, Seconds settle = 0.4s, Where where = Where::current());
    bool IsJapanese() const { return GetParam() == std::string_view("ja"); }
    const std::filesystem::path& DataFolder() const { return options.settings.dataFolder; }

    TestServer server;

private:
    void SetUp() override { Open(); }
    void TearDown() override;
    void OnOpened() override;
    void OnQuitting() override;

    TempFolder devices;
    int deviceCount = 0;
    bool allowsPopUps = false;
    std::vector<std::function<void()>> launchSteps;
    std::vector<std::string> expectedMisses;
    std::set<std::string> misses;
};

/// Makes every `TEST_P` of a fixture derived from `Journey` run in Japanese and in English.
#define IN_BOTH_LANGUAGES(Fixture)                                   \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Values("ja", "en"), \
                             [](const auto& run) { return std::string(run.param); })
