/*
 * Plays the mission panel, timed events and the status panel through the running game, in both
 * languages. A test sets save data or replaces master tables, enters battle, and then makes
 * progress by real sweeps or by entries written with LogManager::AddLog. It collects rewards by
 * tapping widget ids and compares the screen with the wallet and the managers. What must be in
 * place at launch is set before EnterBattle, and tables inside AtEveryLaunch are laid again on a
 * restart. Time moves by MoveClock, a restart with a duration, or the clock itself.
 */
#include "app/global_menu/global_menu_manager.h"
#include "app/news/news_manager.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/widgets/marks.h"
#include "battle/status/status_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/servant/servant_roster.h"
#include "content_check/content_check.h"
#include "engine/core/files.h"
#include "foundation/master/text.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "online/profile/user_title_data.h"
#include "quests/achievement/achieve_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/daily/daily_order_manager.h"
#include "quests/event/event_manager.h"
#include "quests/log/log_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "support/battle_journey.h"
#include "support/playfield.h"
#include "support/tables.h"

namespace {

class MissionJourney : public BattleJourney {
protected:
    static bool IsMarked() {
        return GlobalMenuManager::Instance().Mark(GlobalMenuManager::MENU_PANEL_INDEX::MISSION).IsOn();
    }
    static BigInt Crystals() { return GameMoney::Get(GameMoney::TYPE::IAP_ITEM); }
    // Counts by origin, so effects from servants, skills or other sources cannot disturb the
    // checks for zero or one.
    static std::size_t EventEffects() {
        return static_cast<std::size_t>(std::ranges::count(StatusManager::Instance().GetStatusEffectList(),
                                                           StatusEffect::FROM_TYPE::EVENT, &StatusEffect::fromType));
    }

    /// A player who has unlocked the missions, and stands before an enemy that dies at once.
    static void StartWithBestStage(int best) { GlobalSaveDataManager::UpdateMaxStage(best); }
    // Fits an order whose claim leads straight to a dialog with an OK button. Order 106 opens the
    // gacha instead, so its test taps the steps by hand.
    void Claim(int orderId) {
        Tap(fmt::format("#order_{}/claim", orderId));
        Tap(Text("UI_BUTTON_OK"));
    }
};
IN_BOTH_LANGUAGES(MissionJourney);

TEST_P(MissionJourney, ADailyOrderPaysOnceAndAnUnclaimedOneOutlivesItsDay) {
    StartWithBestStage(6);
    EnterBattle();
    // Nineteen logged kills leave the order of 20 one short, so the mark is still off. The real
    // kill from the sweep completes it.
    LogManager::AddLog(LogManager::ENEMY_NORMAL, 19);
    EXPECT_FALSE(IsMarked());
    SweepUntilKill(*this);
    EXPECT_TRUE(IsMarked());
    // Overshoots a target of 3 and is left unclaimed on purpose: the next day this order must
    // still be there, reading 5 of 3.
    LogManager::AddLog(LogManager::SKILL, 5);

    Tap("#MISSION");
    Shot("missions_beginner_new");
    Tap("#daily");
    Shot("missions_daily");
    const BigInt before = Crystals();
    // Read before the claim, while the order is still among the cleared ones. Paying the same id
    // again straight through the manager must add nothing, so the wallet grows by 3 once.
    const int dealtId = DailyOrderManager::ClearedOrders().front().id;
    Claim(1);
    DailyOrderManager::Instance().ExecOrderReward(dealtId);
    EXPECT_EQ(Crystals(), before + 3);
    EXPECT_FALSE(Sees("#order_1"));

    // Long enough to bring the next day's orders: the kill count is back at 0 of 20, while the
    // finished skill order has been carried over.
    RestartIntoBattle(16h + 1min);
    Tap("#MISSION");
    Tap("#daily");
    Expect(Text("UI_CURRENT_SLASH_MAX", 0, 20));
    Expect(Text("UI_CURRENT_SLASH_MAX", 5, 3));
    Claim(3);
    EXPECT_FALSE(IsMarked());
}

TEST_P(MissionJourney, ABeginnerClimbsThreeRanksAndTheTabGoes) {
    StartWithBestStage(150);
    // Level-ups are counted in the rosters, not by the deeds that claimRank logs, so they are
    // supplied up front together with the stage.
    ServantRoster::AddServantLvUpCount(20);
    ArtifactRoster::AddArtifactLvUpCount(1);
    EnterBattle();
    // Logs each deed three times, then claims the rank's missions 1 to 5; rank 2, for instance,
    // claims 201 to 205. The sixth is left to the caller, because the first rank's leads into the
    // gacha and claiming it ends the rank.
    const auto claimRank = [this](int rank, std::initializer_list<LogManager::LOG_TYPE> deeds) {
        Expect(Text(fmt::format("UI_MISSION_BEGINNER_RANK_{}", rank)));
        for (const LogManager::LOG_TYPE deed : deeds) LogManager::AddLog(deed, 3);
        for (int mission = 1; mission <= 5; ++mission) Claim(rank * 100 + mission);
        Shot(fmt::format("missions_beginner_{}", rank));
    };
    const auto hearRankUp = [this](int rank) {
        Expect("#1");
        Shot(fmt::format("missions_rank_up_{}", rank), 1s);
        Tap("#1");
    };

    Tap("#MISSION");
    claimRank(1, {LogManager::SERVANT_SET, LogManager::GACHA_EXEC});
    EXPECT_TRUE(UserTitleData::Instance().HasTitle(1));
    // Backing out of the gacha must not use up the reward: the rank stays uncleared and the same
    // claim can be tapped again.
    Tap("#order_106/claim");
    Shot("missions_reward_gacha");
    Back();
    EXPECT_FALSE(BeginnerMissionManager::IsCleared(1));
    Tap("#order_106/claim");
    Tap("#gacha_11/draw_0");
    Tap(Text("UI_BUTTON_OK"));
    Tap("#skip");
    // The draw's show takes its time even after the skip, so this waits until the button can
    // really be tapped.
    WaitUntil([this] { return CanTap("#close"); }, 20s);
    Tap("#close");
    Tap(Text("UI_BUTTON_OK"));
    // The rank's news and the review prompt both come of themselves: each waits for the one before to close.
    Expect(Text("UI_DIALOG_BEGINNER_MISSION_CLEAR_01"));
    EXPECT_FALSE(Sees(Text("UI_REVIEW_HAVE_FUN_BODY")));
    hearRankUp(1);
    Tap(Text("UI_REVIEW_HAVE_FUN_BODY_NO"));
    // Answering the review prompt must not bring the rank's news back.
    EXPECT_FALSE(Sees(Text("UI_DIALOG_BEGINNER_MISSION_CLEAR_01")));
    Tap(Text("UI_REVIEW_FEEDBACK_NO"));

    claimRank(2, {LogManager::ARTIFACT_SET, LogManager::MATERIAL_MINING, LogManager::PRESTAGE});
    Claim(206);
    hearRankUp(2);
    claimRank(3, {LogManager::BBS, LogManager::QUEST_CLEAR});
    Claim(306);
    hearRankUp(3);
    // With the third rank done the beginner tab is gone, and the panel shows the daily orders in
    // its place.
    EXPECT_FALSE(Sees("#beginner"));
    Expect(Text("UI_DAILY_ORDER_DESC", DailyOrderManager::LIMIT_HOUR));

    // Resetting the flag at launch lets the restart raise the prompt by itself. The direct call
    // afterwards must then be refused, because the prompt has already been opened.
    AtEveryLaunch([] { SaveWrapper::SetBool("REVIEW_DIALOG_OPENED", false); });
    RestartIntoBattle();
    Expect(Text("UI_REVIEW_HAVE_FUN_BODY_YES"));
    EXPECT_FALSE(SpecialDialogManager::OpenReviewDialogIfNeeded());
}

// The artifact tutorial comes while the first rank is still open, so most players have one on before they are asked.
TEST_P(MissionJourney, AnArtifactEquippedBeforeItsRankOpensCountsForIt) {
    StartWithBestStage(60);
    ArtifactRoster::AddArtifact(1);
    // Rank 1 holds a single mission that stage 60 has already met, so one claim opens rank 2. Its
    // two missions ask for one and for two equipped artifacts.
    AtEveryLaunch([] {
        UseTable<BeginnerMissionMaster>(
            "mission_id,rank,description_key,order_type,order_count,reward_resource_table_id\n"
            "101,1,ORDER_DESC_MAX_STAGE,MAX_STAGE,10,48101\n"
            "201,2,BEGINNER_MISSION_DESC_201,ARTIFACT_SET,1,48014\n"
            "202,2,BEGINNER_MISSION_DESC_201,ARTIFACT_SET,2,48008");
    });
    EnterBattle();
    // Equipped while rank 1 is still open. Once rank 2 opens, 201 must be claimable without
    // another equip, and 202 must stand at 1 of 2.
    ArtifactManager::Instance().Equip(1);
    Tap("#1"); // the hint that follows a first equip

    Tap("#MISSION");
    Claim(101);
    Expect("#order_201/claim");
    Expect(Text("UI_CURRENT_SLASH_MAX", 1, 2));
    Shot("missions_artifact_on");
    Claim(201);

    ArtifactRoster::AddArtifact(2);
    ArtifactManager::Instance().Equip(2);
    Expect("#order_202/claim");
}

TEST_P(MissionJourney, AnEventBringsItsEffectLookAndOrdersAndTakesThemAway) {
    // The event runs for twenty minutes. The test enters before 12:10, moves 15 minutes into it,
    // and later 20 minutes more to get past 12:30.
    UseTable<EventMaster>(
        "event_id,title_key,desc_key,effect_id,event_order_group_id,enemy_asset_group_id,"
        "enemy_asset_per,date_from,date_to\n"
        "6,EVENT_TITLE_6,EVENT_DESC_6,48006,6,48006,100,06/15 12:10,06/15 12:30");
    StartWithBestStage(6);
    EnterBattle();
    EXPECT_EQ(EventEffects(), 0u);
    MoveClock(15min);
    // The effect follows the clock with a delay, so the wait allows a little over a minute.
    WaitUntil([] { return EventEffects() == 1; }, 61s);
    // The enemy on the field appeared before the event did, so the event's look is checked on the
    // next one, at stage 2.
    SweepUntilKill(*this);
    WaitForStage(2);
    EXPECT_EQ(Stage().CurrentStage()->enemyPrefab, "enemy_snail");
    // These nine kills carry the event's asset group. The real kill that follows makes ten.
    LogManager::AddLog(LogManager::ENEMY_NORMAL, 9, {.enemyAssetGroupId = 48006});
    SweepUntilKill(*this);

    NewsManager::Instance().ShowConfigNews();
    Expect(Text("EVENT_TITLE_6"));
    Shot("missions_event_news");
    Back();
    Tap("#MISSION");
    Tap("#event");
    Shot("missions_event");
    Claim(1);
    // A claimed event order stays in the list as claimed, whereas a claimed daily order
    // disappears.
    Expect("#order_1/claimed");
    Tap("#achieve");
    Shot("missions_achievements");
    Claim(501);
    Expect("#order_502");
    // The ranking is opened after the score has gone out, since the player's own row depends on
    // the server having it.
    WaitUntil([this] { return !server.Requests("sendScore").empty(); });
    Tap("#ranking");
    Expect("#own_row");
    Expect(Text("UI_UP_NUM_PIECE", 1));
    Shot("missions_ranking");
    Back();

    MoveClock(20min);
    Tap("#event");
    Expect(Text("UI_EVENT_NONE"));
    EXPECT_EQ(EventEffects(), 0u);
    EXPECT_TRUE(EventManager::Instance().Orders().empty());
}

TEST_P(MissionJourney, AnEventThatNeverEndsShowsNoDates) {
    // Both dates are left empty, which means an event without an end: its title is shown, but no
    // date and no ending notice.
    UseTable<EventMaster>(
        "event_id,title_key,desc_key,effect_id,event_order_group_id,enemy_asset_group_id,"
        "enemy_asset_per,date_from,date_to\n"
        "6,EVENT_TITLE_6,EVENT_DESC_6,48006,6,0,0,,");
    StartWithBestStage(6);
    EnterBattle();
    NewsManager::Instance().ShowConfigNews();
    Expect(Text("EVENT_TITLE_6"));
    EXPECT_FALSE(Sees(Text("UI_NEWS_ENDING_SOON")));
    Shot("missions_event_endless_news");
    Back();
    Tap("#MISSION");
    Tap("#event");
    Expect(Text("EVENT_TITLE_6"));
    Shot("missions_event_endless");
    // The day before the zero date, which is how such an event read once.
    EXPECT_FALSE(Sees("12/31"));
}

TEST_P(MissionJourney, EveryMonthsEventFitsItsTab) {
    // Takes the real table from the build's content folder, so the titles checked are the ones
    // players see. If the file cannot be read, value() throws and the test fails.
    UseTable<EventMaster>(ReadFile(ProjectFolders::OfThisBuild().content / "tables/EventMaster.csv").value());
    StartWithBestStage(6);
    EnterBattle();
    Tap("#MISSION");
    for (int month = 1; month <= 12; ++month) {
        // Leaves the event tab before the clock jumps, so that opening it again fills it for the
        // new month.
        Tap("#achieve");
        clock->SetLocal({2030, month, 15});
        Tap("#event");
        Expect(Text(fmt::format("EVENT_TITLE_{}", month)));
        if (month % 4 == 0) Shot(fmt::format("missions_event_{}", month));
    }
}

TEST_P(MissionJourney, ChancesWithoutWeightsReadAsZero) {
    // With every weight at zero the total is zero too, and a share computed as 0 / 0 would print
    // as nan.
    for (const char* kind : {"NORMAL", "METAL", "GOLD", "RARE"}) UseConstant(fmt::format("ENEMY_{}_WEIGHT", kind), 0);
    EnterBattle();
    Tap("#CONFIG");
    Tap("#STATUS");
    Expect(Text("UI_PLAYDATA_TITLE_RARE_ENEMY_POP_PER"));
    EXPECT_EQ(StatusManager::Instance().GetStatus().enemyNormalWeight, 0);
    EXPECT_FALSE(Sees("nan"));
}

TEST_P(MissionJourney, TheStatusPanelShowsWhatWasPlayedAndAnyBan) {
    using enum PlayDataManager::LOG_TYPE;
    EnterBattle();
    SweepUntilKill(*this);
    Wait(2s); // for the balls that are still in the air
    Tap("#CONFIG");
    Tap("#STATUS");
    Shot("status");
    // Kept for the check after the restart, where the panel must show this number plus the 700
    // logged later.
    const int balls = PlayDataManager::GetLog(BALL_NORMAL);
    EXPECT_GT(balls, 0);
    EXPECT_EQ(PlayDataManager::GetLog(ENEMY_NORMAL), 1);
    EXPECT_EQ(PlayDataManager::GetLog(MAX_STAGE), 1);
    EXPECT_FALSE(Sees(Text("UI_STATUS_BAN_LIST_TITLE")));
    Back();
    EXPECT_FALSE(PlayDataManager::Instance().IsOpened());

    LogManager::AddLog(LogManager::NORMAL_BALL, 700);
    server.Operate({"ban", std::to_string(GlobalSaveDataManager::GetUserId()), "question"});
    RestartIntoBattle(25h);
    Tap("#CONFIG");
    Tap("#STATUS");
    // The ban list is requested once per launch, so the second request belongs to the restarted
    // game.
    WaitUntil([this] { return server.Requests("ban_get").size() == 2; });
    for (int i = 0; i < 3; ++i) Drag({0, -250}, {0, 300});
    Expect(std::to_string(balls + 700));
    Expect(Text("UI_MENU_QUESTION_BOX"));
    Shot("status_ban");
    // Two launches 25 hours apart give two logins but one elapsed day of play.
    EXPECT_EQ(PlayDataManager::GetLog(LOGIN), 2);
    EXPECT_EQ(PlayDataManager::GetPlayDay(), 1);
}

} // namespace
