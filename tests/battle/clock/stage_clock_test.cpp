/*
 * Checks how the stage clock and the kinds of stage input stop and start again. Holds are placed
 * under a name and released by it, and Stopped shows their combined effect as five marks. The
 * timer tests move time on in frames, so that countdowns can be compared with the time that has
 * passed.
 */
#include "battle/clock/stage_button_listener.h"
#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_timer.h"
#include "engine/scene/world.h"
#include "support/rules_fixture.h"

namespace {

using StageClock = RulesFixture;
using enum StageStateManager::TYPE;
constexpr Seconds frame = 1.0s / 60;

/// The clock and then the four kinds of input: "x" for each that is stopped.
std::string Stopped() {
    std::string marks = StageTimer::Instance().IsPause() ? "x" : "-";
    for (const auto type : {STAGE_OBJ_TAP, STAGE_UI_TAP, GLOBAL_MENU_TAP, STAGE_OBJ_POP}) {
        marks += StageStateManager::Instance().IsEnable(type) ? "-" : "x";
    }
    return marks;
}

TEST_F(StageClock, StaysStoppedUntilEveryReasonIsReleased) {
    StagePause::Hold("DIALOG", StagePause::modal);
    // A second hold under the same name does not stack, so the one release of "DIALOG" below is
    // enough.
    StagePause::Hold("DIALOG", StagePause::modal);
    StagePause::Hold("BOSS", StagePause::animation);
    StagePause::Hold("ROULETTE", StagePause::stageTaps);
    StagePause::Release("NEVER_HELD");
    EXPECT_EQ(Stopped(), "xxxxx");
    StagePause::Release("DIALOG");
    // With the dialog gone, "BOSS" still stops all but the global menu. Once it goes too,
    // "ROULETTE" stops just the two kinds of stage tap.
    EXPECT_EQ(Stopped(), "xxx-x");
    StagePause::Release("BOSS");
    EXPECT_EQ(Stopped(), "-xx--");
    StagePause::Release("ROULETTE");
    EXPECT_EQ(Stopped(), "-----");
}

TEST_F(StageClock, CountsNeitherPausesNorTimeInTheBackground) {
    StageTimer& timer = StageTimer::Instance();
    timer.Pause("MENU");
    Pass(1s);
    EXPECT_EQ(timer.GetDeltaTime(), 0);
    timer.Resume("MENU");
    World::Instance().Suspend();
    clock.Advance(1h);
    World::Instance().Resume();
    // The delta is one frame, without the paused second or the hour in the background.
    Pass(frame);
    EXPECT_NEAR(timer.GetDeltaTime(), frame.count(), 1e-6);
}

TEST_F(StageClock, AForcedCountdownRunsThroughAPauseAndIsCommittedEachSecond) {
    StageTimer& timer = StageTimer::Instance();
    timer.SetRamainSec("boss", 30, true);
    timer.Pause("DIALOG");
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            Pass(frame);
            timer.ForceProgressAndGetRemainSec("boss");
        }
    };
    // Half a second has run, but the stored value stays at 30 until a full second is reached; the
    // live one reads 29.5.
    run(30);
    EXPECT_EQ(timer.GetRemainSec("boss"), 30);
    EXPECT_NEAR(timer.ProgressAndGetRemainSec("boss"), 29.5, 0.01);
    // At 1.5 seconds the stored value is 29.
    run(60);
    EXPECT_NEAR(timer.GetRemainSec("boss"), 29, 0.05);
    // The cut is taken from the live 28.5, not from the stored 29, and so gives 20.
    timer.MinusRemainSec("boss", 8.5);
    EXPECT_NEAR(timer.GetRemainSec("boss"), 20, 0.01);
    // Taking away more than is left stops at 0.
    timer.MinusRemainSec("boss", 100);
    EXPECT_EQ(timer.ForceProgressAndGetRemainSec("boss"), 0);
}

TEST_F(StageClock, ButtonsAreRelayedOnlyWhileTheStageTakesTaps) {
    std::string heard;
    NotificationManager::Regist<OnStageUIButtonClick>(Spawn(), [&](const auto& event) { heard += event.BUTTON_NAME; });
    StageButtonListener::OnButtonClick("CONFIG");
    StagePause::Hold("MENU", StagePause::panel);
    // The click is dropped while the panel holds the stage, so only "CONFIG" was heard.
    StageButtonListener::OnButtonClick("RETURN_BONUS");
    EXPECT_EQ(heard, "CONFIG");
}

} // namespace
