/*
 * Follows the video roulette from StartRoulette to the prize callback, and checks the range of
 * prizes read from its table. UseRows must come before Spin, which starts a wheel, lets about a
 * second pass and returns the prize's id. StageTakesTaps shows whether the stage was handed back
 * afterwards.
 */
#include "app/config/config.h"
#include "battle/boxes/video_prize.h"
#include "battle/clock/stage_state_manager.h"
#include "economy/roulette/roulette_canvas.h"
#include "economy/roulette/video_reward_master.h"
#include "economy/roulette/video_roulette_manager.h"
#include "engine/core/big_int.h"
#include "engine/scene/world.h"
#include "support/rules_fixture.h"

namespace {

using enum VideoRouletteManager::RouletteType;

class VideoRoulette : public RulesFixture {
protected:
    static void UseRows(const std::string& rows) {
        UseTable<VideoRewardMaster>("id,video_type,reward_arg,weight,force_time\n" + rows);
    }

    /// The id of the prize, or 0 when the wheel has not closed within a second.
    int Spin(VideoRouletteManager::RouletteType type) {
        // Cleared first, so that a wheel still turning is not credited with the last prize.
        won = 0;
        VideoRouletteManager::StartRoulette(type, 1,
                                            [this](const VideoRewardMaster& row, const VideoPrize&) { won = row.id; });
        Pass(1.1s);
        return won;
    }

    static bool StageTakesTaps() {
        return StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_OBJ_TAP);
    }

    int won = 0;
};

TEST_F(VideoRoulette, OnlyRoulettesAfterAVideoAreNumberedAndForced) {
    Config::SetDisableFlag(Config::CONFIG_TYPE::ROULETTE, true);
    UseRows("1,roulette,5,0,2\n2,roulette,5,1,0\n3,roulette_no_ad,5,0,1\n4,roulette_no_ad,5,1,0");
    // With the ROULETTE flag set, the prize comes within Spin's second. Row 1 is due on the second
    // run; the spin without a video in between does not count as one, nor does it heed row 3's
    // force_time of 1.
    EXPECT_EQ(Spin(Roulette), 2);
    EXPECT_EQ(Spin(RouletteNoAd), 4);
    EXPECT_EQ(Spin(Roulette), 1);
    EXPECT_EQ(Spin(Roulette), 2);
    EXPECT_TRUE(StageTakesTaps());
}

TEST_F(VideoRoulette, ASpinEndsEvenWhenSlotsAreEmptyOrThePrizeHasNone) {
    std::string nineRows = "1,roulette,5,1,0\n";
    for (int id = 2; id <= 9; ++id) nineRows += std::to_string(id) + ",roulette,5,0,0\n";
    // A wheel with one row, one with nine, and one with no row of its type.
    for (const std::string& rows : {std::string("1,roulette,5,1,0"), nineRows, std::string("1,stage,5,1,0")}) {
        UseRows(rows);
        EXPECT_EQ(Spin(Roulette), 0);
        EXPECT_FALSE(StageTakesTaps());
        Pass(20s);
        RouletteCanvas& wheel = *World::Instance().Find<RouletteCanvas>();
        EXPECT_TRUE(wheel.FindChild("close")->visible) << rows;
        // The wheel waits for this press; only then does the stage take taps again.
        wheel.OnCloseButtonClick();
        EXPECT_TRUE(StageTakesTaps());
    }
}

TEST_F(VideoRoulette, TheRangeOfPrizesPassesOverALeadingZero) {
    UseRows("1,a,5,1,0\n2,a,0,1,0\n3,a,3,1,0\n1,b,5,1,0\n2,b,0,1,0");
    const VideoRewardMasterManager& table = VideoRewardMasterManager::Instance();
    // In "a" a 3 follows the 0 and becomes the minimum; in "b" nothing follows it, so the 0
    // stands.
    EXPECT_EQ(table.GetMinNum("a"), 3);
    EXPECT_EQ(table.GetMaxNum("a"), 5);
    EXPECT_EQ(table.GetMinNum("b"), 0);
}

} // namespace
