/*
 * Checks the repair rows that the server queues for a user and the game writes into its save. The
 * first test fetches a row over the network, and the second hands rows straight to the routine
 * that applies them.
 */
#include "foundation/backup/save_refresh_manager.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "support/online_fixture.h"

namespace {

using SaveRepair = OnlineFixture;
constexpr auto crystals = GameMoney::TYPE::IAP_ITEM;

TEST_F(SaveRepair, AppliesAQueuedRowOnceEvenIfTheSceneEndsMeanwhile) {
    const int user = server.GetJson("user_generateId")["user_id"].AsInt();
    GlobalSaveDataManager::SetUserId(user);
    server.Operate({"repair", std::to_string(user), GameMoney::GetSaveKey(crystals), "bigint", "500"});
    int calls = 0;

    SaveRefreshManager::Instance().CheckServerDataAndExecRefresh([&] { ++calls; });
    // Leaving before the answer silences the callback, but the row must still be applied, or the
    // 500 would be lost.
    LeaveScene();
    Exchange();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(GameMoney::Use(100, crystals));

    SaveRefreshManager::Instance().CheckServerDataAndExecRefresh([&] { ++calls; });
    Exchange();
    EXPECT_EQ(calls, 1);
    // 500 less the 100 spent. A second application of the row would show as a different balance.
    EXPECT_EQ(GameMoney::Get(crystals), 400);
}

TEST_F(SaveRepair, PassesOverARowThatDoesNotParse) {
    for (const char* key : {"bad", "deleted", "unknown", "flag"}) SaveWrapper::SetInt(key, 7, true);
    // A number too large for an int leaves the old 7. The action "Set" and the type "Int" match no
    // accepted spelling, and their keys end up removed. Rows run in order, so the later float
    // replaces the string under the same key.
    SaveRefreshManager::ExecSaveRefresh({
        {"bad", "int", "set", "3000000000"},
        {"deleted", "int", "Set", "1"},
        {"unknown", "Int", "set", "1"},
        {"flag", "bool", "SET", "TRUE"},
        {"date", "DATETIME", "set", "2031-01-31 12:00:05"},
        {"../rate", "string", "set", "first"},
        {"../rate", "float", "set", "1.5"},
    });
    Pass(4s);
    // Checking after a restart covers what was stored, not just what was in memory.
    Restart();
    EXPECT_EQ(SaveWrapper::GetInt("bad"), 7);
    EXPECT_FALSE(SaveWrapper::HasKey("deleted"));
    EXPECT_FALSE(SaveWrapper::HasKey("unknown"));
    EXPECT_TRUE(SaveWrapper::GetBool("flag"));
    EXPECT_EQ(SaveWrapper::GetDate("date"), DateTime(2031, 1, 31, 12, 0, 5));
    EXPECT_EQ(SaveWrapper::GetFloat("../rate"), 1.5f);
}

} // namespace
