/*
 * Checks the dialogs that open by themselves: tutorials, gifts, stage bonuses, news, server
 * notices and the review prompt. What they share is a queue, in which one pop-up waits for the one
 * before it, and flags in the save that keep a pop-up from returning. Tests clear chosen flags
 * with Unsilence or put in a small table, enter battle at a given stage, and answer by tap or back
 * key. One test opens no battle and reads the real tables instead, to check the pace at which
 * features are taught. Rewards are verified through the crystal balance and links through the list
 * of opened pages.
 */
#include <map>
#include <string>

#include "app/global_menu/global_menu_manager.h"
#include "app/news/news_manager.h"
#include "app/news/server_news_manager.h"
#include "app/pop_ups/server_notice_dialog.h"
#include "app/pop_ups/special_dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "battle/clock/stage_timer.h"
#include "battle/field/pickups.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/system_disable_master.h"
#include "collection/servant/servant_roster.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "platform/url_opener.h"
#include "support/journey.h"
#include "support/playfield.h"

namespace {

using Category = NewsManager::NEWS_CATEGORY;
using enum SpecialDialogManager::TIMING_TYPE;

class PopUpJourney : public Journey {
protected:
    /// Lets only those rows of the real table open.
    static void Unsilence(std::initializer_list<std::string_view> ids) {
        // A row whose flag is set counts as shown, so deleting the key makes it due again. The
        // flags have to go before EnterBattle, since rows can open right at the start.
        for (const std::string_view id : ids) {
            const auto& row = SpecialDialogMasterManager::Instance().GetFromId(1, id);
            SaveWrapper::DeleteKey(SpecialDialogManager::GetFlagKey(row));
        }
    }
    static void SetStagesCleared(int count) {
        // Both numbers are needed: the current stage decides where the battle starts, the maximum
        // what the player has ever reached.
        GlobalSaveDataManager::SetCurrentStage(count);
        GlobalSaveDataManager::UpdateMaxStage(count);
    }
    static BigInt Crystals() { return GameMoney::Get(GameMoney::TYPE::IAP_ITEM); }
    static const std::vector<std::string>& OpenedPages() { return platform::UrlOpener::Instance().Opened(); }
};
IN_BOTH_LANGUAGES(PopUpJourney);

TEST_P(PopUpJourney, ANewPlayerIsGreetedAndShownHowToAttack) {
    Unsilence({"welcome", "tuto_tap"});
    EnterBattle();
    Expect(Text("SP_DIALOG_WELCOME"));
    EXPECT_FALSE(CanTap("#yes")) << "a tap meant for the field would dismiss it";
    // The boss's clock stands still as long as the greeting is up, and must run again after the
    // second dialog is dismissed.
    EXPECT_TRUE(StageManager::Instance().isForceBossTimerStop);
    Tap("#yes");
    // The second dialog has the same widget name, so the absence of the welcome text is what tells
    // them apart.
    Expect("#SpecialDialog");
    EXPECT_FALSE(Sees(Text("SP_DIALOG_WELCOME")));
    Back();
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_FALSE(StageManager::Instance().isForceBossTimerStop);
}

TEST_P(PopUpJourney, TheAttackTipWaitsForTheCoinsItTellsThePlayerToSpend) {
    Unsilence({"tuto_lvup"});
    SetStagesCleared(1);
    EnterBattle();
    SweepUntilKill(*this);
    const auto coins = [] { return GameMoney::Get(GameMoney::TYPE::MONEY); };
    // Taken right after the kill, while its coins are still in the air. The tip may open once this
    // amount has grown and no coin is on its way.
    const BigInt before = coins();
    WaitUntil([this] { return Sees(Text("SP_DIALOG_TUTO_LVUP")); });
    EXPECT_GT(coins(), before) << "the tip opened while the wallet still showed nothing of the kill";
    EXPECT_FALSE(Coin::AnyOnTheWay());
}

// A quick sweeper starts the next stage while the attack tip waits for its coins, so the tip about pink balls is due
// by the time the first one opens the Player menu over the field.
TEST_P(PopUpJourney, AFieldTipWaitsForTheMenuThatAnotherTipOpened) {
    Unsilence({"tuto_lvup", "tuto_critical"});
    SetStagesCleared(5);
    EnterBattle();
    Expect(Text("SP_DIALOG_TUTO_LVUP"));
    // Stands in for the next stage's start while the first tip is still open, which makes the pink
    // ball tip due and leaves it waiting.
    SpecialDialogManager::Instance().CheckAndDispDialog(STAGE_START);
    Tap("#yes");
    WaitUntil([] { return GlobalMenuManager::Instance().IsShowing(GlobalMenuManager::MENU_PANEL_INDEX::PLAYER); });
    // Long enough for the waiting tip to appear if the menu did not hold it back. Closing the menu
    // is what lets it through.
    Wait(2s);
    EXPECT_FALSE(Sees(Text("SP_DIALOG_TUTO_CRITICAL"))) << "it opened over the menu, and its balls fell behind it";
    Tap("#close");
    Expect(Text("SP_DIALOG_TUTO_CRITICAL"));
}

TEST_P(PopUpJourney, AGiftedServantLeadsToTheServantMenu) {
    Unsilence({"gift_servant", "tuto_servant"});
    SetStagesCleared(10);
    EnterBattle();
    Expect(Text("SP_DIALOG_GIFT_SERVANT"));
    // The servant is already owned when the dialog shows, before the player answers.
    EXPECT_TRUE(ServantRoster::IsHaveServant(2));
    Tap("#yes");
    Expect(Text("SP_DIALOG_TUTO_SERVANT"));
    Tap("#yes");
    WaitUntil([] { return GlobalMenuManager::Instance().IsShowing(GlobalMenuManager::MENU_PANEL_INDEX::SERVANT); });
}

TEST_P(PopUpJourney, EveryRowFitsItsDialog) {
    EnterBattle();
    for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll()) {
        // Goes through the whole table without regard to stage or flags, so a row that cannot be
        // built fails here. Pictures are taken of a few samples, and each dialog is closed before
        // the next one opens.
        SpecialDialogManager::Instance().ForceDispDialog(row.id, row.group_id);
        Expect("#SpecialDialog");
        Step();
        const std::set<std::string> samples{"welcome",       "tuto_prestage", "gift_servant",
                                            "tuto_artifact", "tuto_shop",     "share_1"};
        if (samples.contains(row.id)) Shot("special_" + row.id);
        Back();
    }
}

TEST_P(PopUpJourney, EachFeatureIsTaughtAsItOpensAndTheTipsLeaveRoomToPlay) {
    // A first run, one stage start after another: each offers the first due row not yet shown.
    std::map<std::string, int> taughtAt;
    std::vector<int> tipStages;
    for (int stage = 1; stage <= 100; ++stage) {
        for (const SpecialDialogMaster* row : SpecialDialogMasterManager::Instance().Get(stage, 0, "STAGE_START", 1)) {
            // An id already in the map has been taught, so the search goes on to the next due row.
            // The first new one ends it, which allows one tip per stage: of two rows due from
            // stage 5, the second is taught at stage 6.
            if (!taughtAt.emplace(row->id, stage).second) continue;
            tipStages.push_back(stage);
            break;
        }
    }
    // How many stages after its opening each feature is taught: missions and the gacha wait until there is something
    // to claim and crystals to spend, the shop until the stage clear's bonus has been told.
    struct Tip {
        std::string id;
        int within;
    };
    // Maps a lock's type to the tip that explains it. A new feature needs an entry here, or the
    // loop below stops on it.
    const std::map<std::string, Tip> tips{{"ball_critical", {"tuto_critical", 1}}, {"MISSION", {"tuto_mission", 25}},
                                          {"SERVANT", {"gift_servant", 1}},        {"GACHA", {"tuto_gacha", 20}},
                                          {"video_box", {"tuto_box", 1}},          {"SHOP", {"tuto_shop", 3}},
                                          {"ARTIFACT", {"tuto_artifact", 1}},      {"LABO", {"tuto_labo", 1}}};
    int features = 0;
    for (const SystemDisableMaster& lock : SystemDisableMasterManager::Instance().All()) {
        // Leaves out enemy rows, other dungeons and locks that apply after a rebirth, since the
        // run above is a first one through dungeon 1.
        if (lock.category == "enemy" || lock.dungeon_id != 1 || lock.prestage != 0) continue;
        ++features;
        ASSERT_TRUE(tips.contains(lock.type)) << lock.type << " opens at stage " << lock.stage_max + 1 << " untaught";
        const Tip& tip = tips.at(lock.type);
        ASSERT_TRUE(taughtAt.contains(tip.id)) << tip.id;
        // stage_max is the last locked stage. A lock up to 9 opens at 10, and with a margin of 1
        // its tip may come at stage 10 or 11.
        const int opens = lock.stage_max + 1;
        EXPECT_GE(taughtAt[tip.id], opens) << tip.id << " comes before " << lock.type << " opens";
        EXPECT_LE(taughtAt[tip.id], opens + tip.within) << tip.id << " comes long after " << lock.type << " opens";
    }
    // Catches the opposite slip as well: an entry in the map whose feature no longer has a lock.
    EXPECT_EQ(features, std::ssize(tips));
    // A tip on the very next stage cuts into the sweep, unless a boss's clear has just stopped it anyway.
    for (std::size_t i = 1; i < tipStages.size(); ++i) {
        // Stages 11, 21 and so on follow a boss. There a tip may come directly after another,
        // while elsewhere two tips need a gap of at least 2 stages.
        const bool afterABoss = tipStages[i] % 10 == 1;
        if (afterABoss) continue;
        EXPECT_GE(tipStages[i] - tipStages[i - 1], 2) << "tips at stages " << tipStages[i - 1] << ", " << tipStages[i];
    }
    EXPECT_FALSE(taughtAt.contains("tuto_prestage")) << "rebirth is taught by the first boss lost, not by a stage";
}

TEST_P(PopUpJourney, AStageBonusIsPaidOnceAndNamesTheNext) {
    AtEveryLaunch([] {
        // The rows are out of order on purpose. After the bonus from stage 21 the dialog must name
        // stage 50, the clear before 51, and not go by the row for 91 that stands first.
        UseTable<SpecialDialogMaster>(
            "group_id,id,stage_min,stage_max,timing_type,prefab,button_title_key_1,reward_type,reward_type_arg\n"
            "1,clear_bonus_c,91,999,STAGE_START,SpecialDialogPicture,UI_BUTTON_OK,crystal,70\n"
            "1,clear_bonus_a,21,999,STAGE_START,SpecialDialogPicture,UI_BUTTON_OK,crystal,20\n"
            "1,clear_bonus_b,51,999,STAGE_START,SpecialDialogPicture,UI_BUTTON_OK,crystal,30");
    });
    SetStagesCleared(20);
    EnterBattle();
    Expect(Text("SP_DIALOG_STAGE_BONUS_BODY", 50));
    Shot("special_stage_bonus");
    Tap("#yes");
    EXPECT_EQ(Crystals(), 20);

    // Imitates a rebirth: the count goes up and the current stage is wiped, but the bonus already
    // paid must not come a second time.
    GlobalSaveDataManager::AddPrestageCount();
    StageSave::ClearCurrentStageData();
    RestartIntoBattle();
    Wait(1s);
    EXPECT_FALSE(Sees("#SpecialDialog"));
    EXPECT_EQ(Crystals(), 20);
}

TEST_P(PopUpJourney, ACheckTakesTheFirstRowThatIsDue) {
    // The reward identifies the row that opened. The rows paying 1000 must stay shut: they have
    // the wrong group, system, stage or rebirth count, or are skipped because "first" has been
    // shown.
    UseTable<SpecialDialogMaster>(
        "group_id,id,stage_min,stage_max,prestage_count_min,timing_type,type_count,display_type,prefab,text_key,"
        "button_title_key_1,os,skip_condition_key,reward_type,reward_type_arg\n"
        "2,other_group,1,9,0,SKILL_GET,0,,SpecialDialogPicture,UI_MAX,UI_MAX,,,crystal,1000\n"
        "1,other_os,1,9,0,SKILL_GET,0,,SpecialDialogPicture,UI_MAX,UI_MAX,ios,,crystal,1000\n"
        "1,later,2,9,0,SKILL_GET,0,,SpecialDialogPicture,UI_MAX,UI_MAX,,,crystal,1000\n"
        "1,reborn,1,9,1,SKILL_GET,0,,SpecialDialogPicture,UI_MAX,UI_MAX,,,crystal,1000\n"
        "1,third,1,9,0,SKILL_GET,3,,SpecialDialogPicture,UI_MAX,UI_MAX,,,crystal,100\n"
        "1,first,1,1,0,SKILL_GET,0,,SpecialDialogPicture,UI_MAX,UI_MAX,,skipped,crystal,10\n"
        "1,skipped,1,9,0,SKILL_GET,0,,SpecialDialogPicture,UI_MAX,UI_MAX,,first,crystal,1000\n"
        "1,always,1,9,0,SKILL_GET,0,every,SpecialDialogPicture,UI_MAX,UI_MAX,,,crystal,1");
    EnterBattle();
    // The first check takes "first" for 10. The next two find it used and fall through to the
    // repeating "always", for 11 and 12. A count of 3 makes "third" due, which stands before
    // "always" and adds 100.
    for (const auto& [count, total] : {std::pair{0, 10}, {0, 11}, {0, 12}, {3, 112}}) {
        SpecialDialogManager::Instance().CheckAndDispDialog(SKILL_GET, count);
        Tap("#yes");
        EXPECT_EQ(Crystals(), total);
    }
}

TEST_P(PopUpJourney, EachWayOfSharingPaysOnce) {
    EnterBattle();
    const SpecialDialogMaster& row = SpecialDialogMasterManager::Instance().GetFromId(1, "share_1");
    SpecialDialogManager::Instance().ForceDispDialog(row.id, row.group_id);
    const auto share = [this](const std::string& button) {
        Tap(button);
        Wait(1s);
        // Some buttons lead to the share sheet, which has to be closed before the next tap can
        // reach the dialog.
        if (Sees(Text("PLATFORM_CLOSE"))) Tap(Text("PLATFORM_CLOSE"));
        return Crystals();
    };
    // If the share text cannot be fetched, nothing is paid, and the reward must still be open for
    // the next try.
    server.Fail("text_index");
    EXPECT_EQ(share("#line"), 0);
    server.Mend();
    EXPECT_EQ(share("#line"), row.reward_type_arg);
    EXPECT_EQ(share("#line"), row.reward_type_arg);
    // The reward is remembered per button, so the second way pays again although the first is used
    // up.
    EXPECT_EQ(share("#twitter"), 2 * row.reward_type_arg);
}

TEST_P(PopUpJourney, NewsAndNoticesComeOneAtATimeAndOnlyOnce) {
    SetStagesCleared(152);
    EnterBattle();
    Wait(1s);
    Quit();
    // From this launch on the server answers and the minimum stage of 150 lies below the player's
    // 152, so the news may open.
    AtEveryLaunch([this] {
        server.Mend();
        UseConstant("NEWS_POP_UP_MIN_STAGE", 150);
    });
    EnterBattle();

    Expect("#GACHA_103");
    Shot("news");
    EXPECT_FALSE(Sees("#GACHA_2") || Sees("#ServerNoticeDialog") || Sees("#ServerNewsPanel"));
    Tap("#GACHA_103");
    Expect("#gacha_103");
    // Following the news to the gacha must not let the next pop-up in. The notice comes after the
    // player has gone back.
    EXPECT_FALSE(Sees("#ServerNoticeDialog") || Sees("#ServerNewsPanel"));
    Back();

    Expect("#ServerNoticeDialog");
    Shot("server_notice");
    EXPECT_FALSE(Sees("#ServerNewsPanel"));
    Tap("#yes");
    EXPECT_EQ(OpenedPages().size(), 1u);
    Expect("#new");
    Shot("server_news");
    Tap("#link");
    // The news link carries the user id at its end, while the address passed to LinkToOpen below
    // comes back unchanged.
    EXPECT_THAT(OpenedPages().back(),
                testing::EndsWith("?userid=" + std::to_string(GlobalSaveDataManager::GetUserId())));
    EXPECT_EQ(ServerNewsManager::LinkToOpen("https://example.org/a"), "https://example.org/a");
    EXPECT_FALSE(Sees("#NewsPanel"));
    Back();

    RestartIntoBattle();
    Wait(1s);
    // The stage timer would be paused if a pop-up were open, so a running timer shows that nothing
    // came back.
    EXPECT_FALSE(StageTimer::Instance().IsPause());

    Tap("#CONFIG");
    Tap("#NEWS");
    Tap(Text("UI_SERVER_NEWS_TITLE"));
    Expect("#ServerNewsPanel");
    // The panel can still be opened by hand, but its entry no longer counts as new.
    EXPECT_FALSE(Sees("#new"));
}

TEST_P(PopUpJourney, TheBackKeyDismissesAServerNoticeForGood) {
    EnterBattle();
    const ServerNoticeData notice{.id = "tonight", .text = "Maintenance tonight"};
    int closed = 0;
    // Built directly, without the queue, so that the callback can count how often the dialog
    // reports its closing.
    Spawn<ServerNoticeDialog>(notice, [&closed] { ++closed; });
    Expect("#ServerNoticeDialog");
    Back();
    EXPECT_FALSE(Sees("#ServerNoticeDialog"));
    // The key must stop at the notice. If it also reached the game, the question about quitting
    // would open.
    EXPECT_FALSE(Sees(Text("UI_DIALOG_APPLICATION_QUIT")));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(SpecialDialogManager::GetFlag(notice));
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_TRUE(OpenedPages().empty()) << "the back key is a no, not a yes";
}

TEST_P(PopUpJourney, NewsIsToldAgainWhenItsEndIsNearAndBountiesOnlyToVeterans) {
    SetStagesCleared(152);
    EnterBattle();
    UseConstant("NEWS_POP_UP_MIN_STAGE", 150);
    NewsManager& news = NewsManager::Instance();
    // Replaces the sources with one item each, so the dates alone decide what is told. All three
    // are running at this moment, yet the bounty stays out at this player's progress.
    news.SetSource(Category::GACHA, [] { return std::vector<NewsItem>{{1, "06/01 00:00", "06/16 00:00", "Limited"}}; });
    news.SetSource(Category::EVENT, [] { return std::vector<NewsItem>{{3, "06/15 00:00", "06/15 20:00", "Fair"}}; });
    news.SetSource(Category::BOUNTY, [] { return std::vector<NewsItem>{{4, "06/01 00:00", "06/30 00:00", "Deep"}}; });
    news.CheckAndShowPopUpNews();
    Expect("#GACHA_1");
    EXPECT_TRUE(Sees(Text("UI_NEWS_EVENT_START")) && Sees(Text("UI_NEWS_ENDING_SOON")));
    EXPECT_FALSE(Sees("#BOUNTY_4"));
    Back();

    // Brings the fair close to its end at 20:00, so it is told a second time as ending. The gacha
    // item, already told with its end near, is not repeated.
    MoveClock(6h);
    news.CheckAndShowPopUpNews();
    Expect(Text("UI_NEWS_EVENT_END"));
    EXPECT_FALSE(Sees("#GACHA_1"));
}

TEST_P(PopUpJourney, TheReviewPromptSendsHappyPlayersToTheStoreAndOthersToSupport) {
    EnterBattle();
    SaveWrapper::DeleteKey("REVIEW_DIALOG_OPENED");
    // Deleting the flag is not enough: the beginner missions' first rank has to be cleared too.
    EXPECT_FALSE(SpecialDialogManager::OpenReviewDialogIfNeeded()) << "the first rank of missions is not cleared";
    // OpenReviewDialog goes past those conditions. The first answer chooses the path, "#2" for the
    // store and "#1" for support, and "#2" in the following dialog agrees to open the page.
    for (const auto& [answer, page] : {std::pair{"#2", "store"}, {"#1", "support"}}) {
        SpecialDialogManager::OpenReviewDialog();
        Tap(answer);
        Shot(std::string("review_") + page);
        Tap("#2");
        EXPECT_THAT(OpenedPages().back(), testing::HasSubstr(page));
    }
}

} // namespace
