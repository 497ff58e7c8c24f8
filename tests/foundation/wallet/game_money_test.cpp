#include "app/events/notification_manager.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "support/rules_fixture.h"

namespace {

using enum GameMoney::TYPE;

class Wallet : public RulesFixture {
protected:
    Wallet() {
        NotificationManager::Regist<OnGameMoneyChanged>(
            Spawn(), [this](const auto& event) { heard += fmt::format("{}={} ", EnumName(event.TYPE), event.VALUE); });
        NotificationManager::Regist<OnGameMoneyUsed>(
            Spawn(), [this](const auto& event) { heard += fmt::format("used {} ", event.VALUE); });
    }

    std::string heard;
};

TEST_F(Wallet, SpendsOnlyWhatItHoldsAndNeverGoesBelowZero) {
    GameMoney::Add(10, RELIC);
    EXPECT_TRUE(GameMoney::Use(0, RELIC));
    EXPECT_TRUE(GameMoney::Use(-5, RELIC));
    EXPECT_FALSE(GameMoney::Use(11, RELIC));
    EXPECT_TRUE(GameMoney::Use(10, RELIC));
    GameMoney::Add(-3, RELIC);
    EXPECT_EQ(heard, "RELIC=10 RELIC=0 used 10 RELIC=0 ");
}

TEST_F(Wallet, KeepsCoinsPerDungeonAndCrystalsOnce) {
    const BigInt fortune = BigInt::Pow(10, 40);
    GameMoney::Add(fortune, MONEY);
    GameMoney::Add(7, IAP_ITEM);
    GameMoney::Set(3, MONEY, 2);
    GlobalSaveDataManager::SetCurrentDungeonId(2);
    Restart();
    EXPECT_EQ(GameMoney::Get(MONEY), 3);
    EXPECT_EQ(SaveWrapper::GetBigInteger("GAME_MONEY_STRING_SAVE_KEYMONEY1"), fortune);
    EXPECT_EQ(SaveWrapper::GetBigInteger("GAME_MONEY_STRING_SAVE_KEYIAP_ITEM"), 7);
}

TEST_F(Wallet, GodBallsCanChangeInSilence) {
    GameMoney::SetIsSendGodBallChangedToObserver(false);
    GameMoney::Add(5, GOD_BALL);
    GameMoney::Add(1, MONEY);
    GameMoney::Add(5, GOD_BALL);
    GameMoney::SetIsSendGodBallChangedToObserver(true);
    EXPECT_EQ(heard, "MONEY=1 GOD_BALL=10 ");
}

} // namespace
