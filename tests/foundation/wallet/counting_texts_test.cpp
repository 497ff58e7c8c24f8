#include "foundation/device/battery_mode.h"
#include "foundation/wallet/game_money_text.h"
#include "support/rules_fixture.h"

namespace {

using enum GameMoney::TYPE;

class CountingTexts : public RulesFixture {
protected:
    /// What the label shows in each of the next frames.
    std::string Watch(const Label& label, int frames) {
        std::string shown;
        for (; frames > 0; --frames) {
            Pass(1.0s / 60);
            shown += label.GetText() + " ";
        }
        return shown;
    }
};

TEST_F(CountingTexts, MoneyMovesEveryFrameAndNeverPastItsTarget) {
    GameMoneyText& relics = Spawn<GameMoneyText>(RELIC);
    GameMoney::Add(3, RELIC);
    EXPECT_EQ(Watch(relics, 4), "1 2 3 3 ");
    GameMoney::Use(3, RELIC);
    GameMoney::Add(50, IAP_ITEM);
    EXPECT_EQ(Watch(relics, 4), "2 1 0 0 ");
}

TEST_F(CountingTexts, MoneyRollsToALargeAmountButJumpsToSaveBattery) {
    GameMoneyText& coins = Spawn<GameMoneyText>(MONEY).Abbreviated().SetDuration(0.1s);
    GameMoney::Add(12'399, MONEY);
    EXPECT_EQ(Watch(coins, 2), "1.98K 4.09K ");
    Pass(0.1s);
    EXPECT_EQ(coins.GetText(), "12.39K");

    BatteryMode::SetBatteryMode(BatteryMode::MODE::LOW);
    GameMoney::Set(5'000'000, MONEY);
    EXPECT_EQ(Watch(coins, 1), "5.00M ");
}

TEST_F(CountingTexts, NumbersCountBetweenTheirTexts) {
    NumTextUpdater& attack = Spawn<NumTextUpdater>().SetHeadText("ATK ");
    NumTextUpdaterFloat& rate = Spawn<NumTextUpdaterFloat>().SetAfterText("%");
    attack.SetNum(1000);
    attack.UpdateNum(2000, 1s);
    rate.UpdateNum(2.5f, 1s);
    Pass(0.5s);
    EXPECT_EQ(attack.GetText(), "ATK 1.50K");
    EXPECT_EQ(rate.GetText(), "1.25%");
    Pass(0.6s);
    EXPECT_EQ(attack.GetText(), "ATK 2.00K");
    EXPECT_EQ(rate.GetText(), "2.5%");
}

} // namespace
