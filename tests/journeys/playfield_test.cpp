/*
 * Checks the field itself: balls dropped, swept and saved, coins collected, and the money counter
 * that displays them. Tests act through taps, holds and sweeps or pop objects directly, then
 * compare the number of things on the field with the wallet and stage. Where exact ball counts
 * matter, EnterWithoutAccrual stops balls from coming by themselves. Restarts show that the field
 * is kept and that it fills up during an absence.
 */
#include "support/playfield.h"

#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/device/battery_mode.h"
#include "foundation/master/string_master.h"
#include "foundation/wallet/game_money.h"
#include "support/journey.h"

namespace {

using enum PopManager::REWARD_POP_OBJ_TYPE;

class PlayfieldJourney : public Journey {
protected:
    /// No balls come by themselves, so that every one can be accounted for.
    void EnterWithoutAccrual() {
        AtEveryLaunch([] { UseConstant("BALL_POP_INTERVAL_SEC", 1000); });
        EnterBattle();
        // Gives the starting balls time to settle before they are counted.
        Wait(1.5s);
    }

    static BigInt Coins() { return GameMoney::Get(GameMoney::TYPE::MONEY); }
    static int Stage() { return StageManager::Instance().CurrentStage()->stage; }
};
IN_BOTH_LANGUAGES(PlayfieldJourney);

TEST_P(PlayfieldJourney, ASweepKillsTheFirstEnemyAndHoldingRefillsTheField) {
    EnterWithoutAccrual();
    EXPECT_EQ(BallsOnField(), 60);
    EXPECT_EQ(Stage(), 1);
    Shot("field_pile", 0s);

    SweepBalls(*this);
    EXPECT_LT(BallsOnField(), 55);
    Shot("field_sweep", 0s);
    Expect("#DamageText");
    SweepUntilKill(*this);
    WaitUntil([] { return Stage() > 1; });
    EXPECT_GT(CountOnField("coin_s"), 0);
    Shot("field_kill", 0.3s);
    WaitUntil([] { return CountOnField("coin_s") == 0; });
    Shot("field_coins", 0.2s);
    WaitForPickups(*this);
    EXPECT_GT(Coins(), 0);
    // The label rolls towards the wallet's value, so it is awaited, not compared at once.
    WaitUntil(
        [] { return World::Instance().FindByName("MONEY")->GetInChildren<Label>()->GetText() == Coins().ToString(); });

    const int balls = BallsOnField();
    TapAt({0, 245});
    EXPECT_EQ(BallsOnField(), balls);
    // Six balls in 1.1 seconds, as one at the press and one every 0.2 seconds would give. The 15
    // seconds that follow would go far beyond 80, so they show the field's limit.
    HoldAt({100, 200}, 1.1s);
    EXPECT_EQ(BallsOnField(), balls + 6);
    HoldAt({100, 200}, 15s);
    EXPECT_EQ(BallsOnField(), 80);
    Shot("field_full", 1s);
}

TEST_P(PlayfieldJourney, QuittingAtOnceLosesNothing) {
    EnterWithoutAccrual();
    SweepUntilKill(*this);
    WaitForPickups(*this);
    TapAt({0, 200});
    const BigInt coins = Coins();
    const int stage = Stage();
    const int balls = BallsOnField();
    // All three values must differ from a new game's, or a restart that lost everything could
    // still pass the comparisons below.
    ASSERT_TRUE(coins > 0 && stage > 1 && balls != 60);

    RestartIntoBattle();
    Wait(0.5s);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Stage(), stage);
    EXPECT_EQ(BallsOnField(), balls);
}

TEST_P(PlayfieldJourney, RelicsWaitOnTheFieldAndBallsGatherWhileThePlayerIsAway) {
    EnterBattle();
    PopManager::Instance().PopRewardObj(RELIC, 11111);
    PopManager::Instance().PopRewardObj(CRYSTAL, 1);
    PopManager::Instance().PopMaterialObj(3, 1);
    Wait(1s);
    RestartIntoBattle(1h);
    Shot("field_treasure", 1s);
    // An hour fills the field to 80, counting the treasure: 11111 relics come as five pieces, one
    // per digit, and the crystal and the material make seven.
    EXPECT_EQ(BallsOnField(), 80 - 7);
    WaitForPickups(*this);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::RELIC), 11111);
}

TEST_P(PlayfieldJourney, TheCounterRollsToAnAbbreviationUnlessTheBatteryIsLow) {
    const auto collect = [this](int value) {
        const BigInt before = Coins();
        PopManager::Instance().PopRewardObj(COIN, 1, value);
        // Returns one step after the wallet changes, early enough to catch the counter before it
        // has finished rolling.
        WaitUntil([&] { return Coins() != before; });
        Step();
    };
    const auto shown = [this](const char* japanese, const char* english) { return IsJapanese() ? japanese : english; };
    EnterBattle();

    collect(12399);
    // The counter has not arrived yet. The final text is cut, not rounded: 12399 reads 12.39K, not
    // 12.40K.
    EXPECT_FALSE(Sees(shown("1.23万", "12.39K")));
    Expect(shown("1.23万", "12.39K"));
    Shot("field_abbreviated", 0s);

    BatteryMode::SetBatteryMode(BatteryMode::MODE::LOW);
    collect(50000);
    // With the battery mode low there is no rolling, so the sum of 62399 must be readable after
    // that single step.
    EXPECT_TRUE(Sees(shown("6.23万", "62.39K")));

    using enum StringMasterManager::Language;
    StringMasterManager::SetLanguage(IsJapanese() ? English : Japanese);
    // Reloading the scene builds the counter again, now with the other language's units.
    World::Instance().LoadScene(World::Instance().SceneName());
    Expect(shown("62.39K", "6.23万"));
}

} // namespace
