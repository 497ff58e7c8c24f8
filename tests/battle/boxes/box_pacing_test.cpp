/*
 * Checks when reward boxes appear, which kind comes next, and what an interstitial pays. Next
 * drives the pacing in steps of one second and puts the box that falls due on the field, where it
 * stays until a test removes it.
 */
#include "battle/boxes/box_pacing.h"

#include "battle/boxes/box_rewards.h"
#include "support/rules_fixture.h"

namespace {

using enum AD_BOX_TYPE;

class Boxes : public RulesFixture {
protected:
    /// The seconds until the next box, which is then put on the field, and its kind; a special video counts as normal.
    std::pair<int, AD_BOX_TYPE> Next(BoxPacing::Stage stage = {}) {
        // Gives up after 999 seconds and returns `none`, whose 0 seconds cannot be a real wait.
        for (int seconds = 1; seconds < 1000; ++seconds) {
            if (const auto due = pacing.Advance(1, stage)) {
                pacing.Add(*due);
                return {seconds, *due == VIDEO_SPECIAL ? VIDEO_NORMAL : *due};
            }
        }
        return none;
    }

    static int SpecialsInAThousand() {
        int count = 0;
        for (int i = 0; i < 1000; ++i) count += BoxPacing::ChooseVideoBox("random") == VIDEO_SPECIAL;
        return count;
    }

    static constexpr std::pair none{0, SHARE};
    BoxPacing pacing;
};

TEST_F(Boxes, AVideoBoxEarnsAFreeOneHalfAWaitLater) {
    pacing.videoPopIntervalSec = 60;
    EXPECT_EQ(Next(), std::pair(60, VIDEO_NORMAL));
    pacing.Remove(VIDEO_NORMAL, false);
    // The free box comes after half of 60, and the next video box another 30 seconds after that.
    EXPECT_EQ(Next(), std::pair(30, NO_AD));
    pacing.Remove(NO_AD, true);
    EXPECT_EQ(Next(), std::pair(30, VIDEO_NORMAL));
}

TEST_F(Boxes, ThoseHeldUpByABossComeAtOnceButOneAtATime) {
    EXPECT_EQ(Next({.isTimeBattle = true}), none);
    // Boxes that fell due in the time battle come after one second. The second call finds nothing,
    // because the interstitial is still on the field.
    EXPECT_EQ(Next({.isWaitingRevenge = true}), std::pair(1, INTERSTITIAL));
    EXPECT_EQ(Next(), none);
    pacing.Remove(INTERSTITIAL, false);
    EXPECT_EQ(Next(), std::pair(1, VIDEO_NORMAL));
}

TEST_F(Boxes, TheVideoWaitResumesFromItsLastTenSeconds) {
    // Of these 25 seconds, 20 survive the restart, leaving 40 of the 60 to wait.
    for (int i = 0; i < 25; ++i) pacing.Advance(1, {});
    Restart();
    pacing = {};
    pacing.videoPopIntervalSec = 60;
    EXPECT_EQ(Next(), std::pair(40, VIDEO_NORMAL));
}

TEST_F(Boxes, OnlyAPressedSpecialBoxUsesUpItsDay) {
    pacing.Remove(VIDEO_SPECIAL, false);
    // About one draw in five is special, with enough tolerance for chance.
    EXPECT_NEAR(SpecialsInAThousand(), 200, 40);
    pacing.Remove(VIDEO_SPECIAL, true);
    // After 23 hours the kind is still barred; the 24th brings it back.
    clock.Advance(23h);
    EXPECT_EQ(SpecialsInAThousand(), 0);
    clock.Advance(1h);
    EXPECT_GT(SpecialsInAThousand(), 0);
}

TEST_F(Boxes, AnInterstitialPaysSharesOfThePrestigeAndAtLeastOneRelic) {
    UseConstant("INTERSTITIAL_RELIC_FIXED_RATE", 50);
    UseConstant("INTERSTITIAL_RELIC_FLUCTUATION_RATE", 25);
    // 50% of 101 and 25% of 41 come to 60 in whole relics.
    EXPECT_EQ(InterstitialReward::Draw(101, 41).relics, 60);
    EXPECT_EQ(InterstitialReward::Draw(0, 0).relics, 1);
}

} // namespace
