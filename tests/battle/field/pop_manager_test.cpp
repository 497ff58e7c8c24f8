/*
 * Runs the pop manager on a live playfield and follows balls and treasure from their appearance to
 * the wallet or the save. The fixture opens a field with the first 60 balls. Tests then pop
 * rewards, hold or release the stage pause, let time run, and compare the counts on the field with
 * the money held. Restart followed by Open plays a quit and a return, which shows what the save
 * carried over.
 */
#include "battle/field/pop_manager.h"

#include "battle/clock/stage_pause.h"
#include "battle/field/pickups.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/wallet/game_money.h"
#include "support/playfield.h"
#include "support/rules_fixture.h"

namespace {

using enum PopManager::REWARD_POP_OBJ_TYPE;

constexpr Vec2 onTheFloor{0, -2};

class Playfield : public RulesFixture {
protected:
    Playfield() { Open(); }

    void Open() {
        // At 100 s a ball, the short waits in these tests bring no new balls of their own.
        UseConstant("BALL_POP_INTERVAL_SEC", 100);
        PopManager::Instance();
        Pass(0.1s);
    }

    static PopManager& Pop() { return PopManager::Instance(); }
    static int Held(GameMoney::TYPE type) { return GameMoney::Get(type).ToInt(); }
};

TEST_F(Playfield, TheFirstBallsAreGivenOnceUntilAReset) {
    EXPECT_EQ(BallsOnField(), 60);
    // The argument is a percentage: 25 percent of 60 balls turns 15 critical and leaves 45 normal.
    Pop().ChangeBallToCriticalBall(25);
    Restart();
    Open();
    EXPECT_EQ(CountOnField("ball_normal"), 45);
    EXPECT_EQ(CountOnField("ball_critical"), 15);

    PopManager::ResetAllPopData(1);
    Restart();
    Open();
    EXPECT_EQ(CountOnField("ball_normal"), 60);
    EXPECT_EQ(CountOnField("ball_critical"), 0);
}

TEST_F(Playfield, TimeUnderABlockBringsNoBallsAndOnlyGiftsPassTheLimit) {
    StagePause::Hold("test", StagePause::animation);
    // These 500 s would be worth five balls, but time spent under a block does not count, even
    // after the release.
    clock.Advance(500s);
    Pass(0.1s);
    StagePause::Release("test");
    Pass(0.1s);
    EXPECT_EQ(BallsOnField(), 60);

    // Ten hours are worth 360 balls, of which the limit of 80 leaves room for 20. PopNormalBall
    // then goes past the limit.
    clock.Advance(10h);
    Pass(0.1s);
    EXPECT_EQ(BallsOnField(), 80);
    Pop().PopNormalBall(2);
    EXPECT_EQ(Pop().GetAlreadyPopObjCountSum(), 82);
}

TEST_F(Playfield, PickupsCollectThemselvesButNotWhileTheStageIsPaused) {
    Pop().PopRewardObj(RELIC, 12345, onTheFloor);
    Pop().PopRewardObj(COIN, 3, onTheFloor, 7);
    // The 12345 relics lie as 5 + 4 + 3 + 2 + 1 = 15 pickups. The three coins are not part of this
    // sum.
    EXPECT_EQ(Pop().GetAlreadyPopObjCountSum(), 60 + 15);
    StagePause::Hold("test", StagePause::modal);
    Pass(5s);
    EXPECT_EQ(Held(GameMoney::TYPE::RELIC), 0);

    StagePause::Release("test");
    Pass(4s);
    EXPECT_EQ(Held(GameMoney::TYPE::RELIC), 12345);
    EXPECT_EQ(Held(GameMoney::TYPE::MONEY), 21);
    EXPECT_EQ(Pop().GetAlreadyPopObjCountSum(), 60);
}

TEST_F(Playfield, ACoinInFlightKeepsItsValueWhenItsBodyIsReused) {
    // The values add up to 5 + 100 + 8 = 113. A reused body that overwrote the value of a coin
    // still in flight would change that total.
    for (const int value : {5, 100, 1, 1, 1, 1, 1, 1, 1, 1}) {
        Pop().PopRewardObj(COIN, 1, onTheFloor, value);
        World::Instance().Find<Coin>()->Tap();
    }
    Pass(1s);
    EXPECT_EQ(Held(GameMoney::TYPE::MONEY), 113);
}

TEST_F(Playfield, TreasureIsPaidExactlyOnceWhetherAQuitFindsItFlyingOrLying) {
    const int crystals = Held(GameMoney::TYPE::IAP_ITEM);
    Pop().PopRewardObj(CRYSTAL, 2, onTheFloor);
    Pop().PopRewardObj(COIN, 1, onTheFloor, 9);
    // The crystals and the coin are now flying but unpaid, while the relics popped later stay on
    // the floor. After the restart the crystals are credited and gone from the field, and the
    // relics lie there again.
    Pop().ForceTapAllTapObj();
    Pass(0.1s);
    EXPECT_EQ(CountOnField("coin_s"), 1);
    EXPECT_EQ(Held(GameMoney::TYPE::IAP_ITEM), crystals);
    Pop().PopRewardObj(RELIC, 20, onTheFloor);

    Restart();
    Open();
    EXPECT_EQ(Held(GameMoney::TYPE::IAP_ITEM), crystals + 2);
    EXPECT_EQ(CountOnField("crystal"), 0);
    EXPECT_EQ(CountOnField("relic_m"), 2);
}

TEST_F(Playfield, AFieldKeepsToItsOwnDungeonWhileTheNextIsLoading) {
    GlobalSaveDataManager::SetCurrentDungeonId(2);
    // The field was opened in dungeon 1, so the ten balls come off that dungeon's count, 60 - 10 =
    // 50, although the save already names dungeon 2.
    Pop().minusAlreadyPopObjCount("ball_normal", 10);
    EXPECT_EQ(FieldSave(1).GetAlreadyPopCount("ball_normal"), 50);
}

} // namespace
