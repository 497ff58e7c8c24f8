#include "app/analytics/adjust_manager.h"
#include "app/analytics/adjust_master.h"
#include "app/analytics/analytics_manager.h"
#include "app/services/platform_host.h"
#include "engine/core/files.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "support/online_fixture.h"

namespace {

using Events = std::deque<platform::Analytics::Event>;
using Tokens = std::deque<std::string>;

class AnalyticsTest : public OnlineFixture {
protected:
    static Events TakeEvents() { return std::exchange(platform::Analytics::Instance().events, {}); }
    static Tokens TakeTokens() { return std::exchange(platform::Attribution::Instance().events, {}); }
};

TEST_F(AnalyticsTest, OnlyNewInstallsReportTheirMilestones) {
    GlobalSaveDataManager::UpdateMaxStage(10);
    EXPECT_EQ(TakeEvents(), Events());

    // The stage reached before this call reported nothing. Afterwards 50, 50 and 51 add a single
    // step 50, since neither the repeat nor 51 makes another step.
    AnalyticsManager::InitializeFunnelEventSettings();
    for (int stage : {50, 50, 51}) GlobalSaveDataManager::UpdateMaxStage(stage);
    EXPECT_EQ(TakeEvents(), (Events{{"funnel_mission_clear", {{"step", 0}}},
                                    {"funnel_stage_clear", {{"step", 0}}},
                                    {"funnel_stage_clear", {{"step", 50}}}}));
}

TEST_F(AnalyticsTest, APrestigeIsReportedFromTheSecondOn) {
    clock.SetLocal(DateTime(2030, 6, 15, 23, 40));
    // The first prestige leaves no event, so the two expected below both belong to a count of 2.
    GlobalSaveDataManager::SetPrestageCount(1);
    AnalyticsManager::SendRestartStage(false, 1h);
    GlobalSaveDataManager::SetPrestageCount(2);
    // The interval is in whole hours and stops at 24: 30h gives 24, and 119min gives 1. The local
    // time of 23:40 falls into "21~23".
    AnalyticsManager::SendRestartStage(true, 30h);
    AnalyticsManager::SendRestartStage(false, 119min);
    EXPECT_EQ(TakeEvents(),
              (Events{{"restart_stage", {{"hour", "21~23"}, {"interval", 24}, {"double_reward", true}}},
                      {"restart_stage", {{"hour", "21~23"}, {"interval", 1}, {"double_reward", false}}}}));
}

TEST_F(AnalyticsTest, SpentCrystalsReachTheFileThatASettingNames) {
    Settings::Instance().analyticsFile = (dataFolder.Path() / "events.jsonl").string();
    InstallPlatformHost();
    // Both kinds are spent in the same amount, and the record read back is a use_virtual_currency
    // event with a count of 30.
    for (GameMoney::TYPE type : {GameMoney::TYPE::RELIC, GameMoney::TYPE::IAP_ITEM}) {
        GameMoney::Add(50, type);
        GameMoney::Use(30, type);
    }
    const Json line = Json::Parse(ReadFile(Settings::Instance().analyticsFile).value_or("")).value_or(Json());
    EXPECT_EQ(line["event"].AsString(), "use_virtual_currency");
    EXPECT_EQ(line["parameters"]["count"].AsString(), "30");
}

TEST_F(AnalyticsTest, AttributionSendsAOnceRowOncePerSave) {
    UseTable<AdjustMaster>(
        "id,trigger_type,trigger_type_arg1,trigger_type_arg2,trigger_count,event_token,send_type\n"
        "1,MAX_STAGE,,,100,off,disable\n"
        "2,MAX_STAGE,,,100,once,once\n"
        "3,MAX_STAGE,,,101,always,\n"
        "4,ORDER_CLEAR,daily,7,0,order,");
    AdjustManager::Start();
    // Row 1 is disabled. Row 2 fires at the first 100 and not at the second, while row 3, with no
    // send type, fires at both visits to 101.
    for (int stage : {99, 100, 101, 100, 101}) GlobalSaveDataManager::UpdateMaxStage(stage);
    // Row 4 needs both the kind and the number to match, so Event 7 and Daily 8 send nothing and
    // Daily 7 sends "order".
    AnalyticsManager::SendOrderClearEvent(AnalyticsManager::OrderKind::Event, 7);
    AnalyticsManager::SendOrderClearEvent(AnalyticsManager::OrderKind::Daily, 8);
    AnalyticsManager::SendOrderClearEvent(AnalyticsManager::OrderKind::Daily, 7);
    EXPECT_EQ(TakeTokens(), (Tokens{"once", "always", "always", "order"}));

    // Wiping the save also forgets that the once row was sent, so stage 100 sends it again.
    SaveWrapper::DeleteAll();
    AdjustManager::CheckMaxStage(100);
    EXPECT_EQ(TakeTokens(), Tokens{"once"});
}

TEST_F(AnalyticsTest, TheSummaryOutlivesTheSceneAndIsSentOncePerChange) {
    PlaySummary summary{.servants = {3, 7}, .maxStage = 120, .servantDeck = {7}};
    // Returns the number of requests since the test began, so an unchanged number means that
    // nothing new was sent. The scene is left before the exchange to show that the upload does not
    // depend on it.
    const auto uploads = [&] {
        AnalyticsManager::SendUserLog(summary);
        LeaveScene();
        Exchange();
        return server.Requests("kpi_update").size();
    };
    EXPECT_EQ(uploads(), 0u) << "without a user id";

    GlobalSaveDataManager::SetUserId(5);
    ASSERT_EQ(uploads(), 1u);
    EXPECT_EQ(server.Requests("kpi_update")[0].fields.Text("servant"), "3,7");
    // The hash is pinned, so a change in how the summary is hashed shows up here.
    EXPECT_EQ(SaveWrapper::GetString("PREVIOUS_KPI_HASH"), "c4e3bcc82fec6bceba4fddce21c7da8d");
    EXPECT_EQ(uploads(), 1u);

    // The failed request is counted too, which takes the total from 1 to 2.
    server.Fail("kpi_update");
    summary.artifacts = {1};
    EXPECT_EQ(uploads(), 2u);
    EXPECT_EQ(uploads(), 2u) << "a failed upload waits for the next change";
}

} // namespace
