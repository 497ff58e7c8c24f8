#include "app/global_menu/global_menu_manager.h"
#include "app/news/news_manager.h"
#include "app/news/server_news_manager.h"
#include "app/panels/menu_panel.h"
#include "app/pop_ups/special_dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "battle/clock/stage_timer.h"
#include "battle/stage/stage_manager.h"
#include "economy/gacha/gacha_master.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "platform/url_opener.h"
#include "support/journey.h"

namespace {

using Category = NewsManager::NEWS_CATEGORY;
using enum SpecialDialogManager::TIMING_TYPE;

struct EmptyPanel final : MenuPanel {
    EmptyPanel() : MenuPanel("", Form::Tab) {}
};
struct EmptyMenu final : PanelManager<EmptyMenu, EmptyPanel> {};

class PopUpJourney : public Journey {
protected:
    /// Lets only those rows of the real table open.
    static void Unsilence(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) {
            const auto& row = SpecialDialogMasterManager::Instance().GetFromId(1, id);
            SaveWrapper::DeleteKey(SpecialDialogManager::GetFlagKey(row));
        }
    }
    static void SetStagesCleared(int count) {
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
    EXPECT_TRUE(StageManager::Instance().isForceBossTimerStop);
    Tap("#yes");
    Expect("#SpecialDialog");
    EXPECT_FALSE(Sees(Text("SP_DIALOG_WELCOME")));
    Back();
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_FALSE(StageManager::Instance().isForceBossTimerStop);
}

TEST_P(PopUpJourney, EveryRowFitsItsDialog) {
    EnterBattle();
    for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll()) {
        SpecialDialogManager::Instance().ForceDispDialog(row.id, row.group_id);
        Expect("#SpecialDialog");
        Step();
        const std::set<std::string> samples{"welcome", "tuto_prestage", "gift_servant", "tuto_artifact", "share_1"};
        if (samples.contains(row.id)) Shot("special_" + row.id);
        Back();
    }
}

TEST_P(PopUpJourney, AStageBonusIsPaidOnceAndNamesTheNext) {
    AtEveryLaunch([] {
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

    GlobalSaveDataManager::AddPrestageCount();
    StageSave::ClearCurrentStageData();
    RestartIntoBattle();
    Wait(1s);
    EXPECT_FALSE(Sees("#SpecialDialog"));
    EXPECT_EQ(Crystals(), 20);
}

TEST_P(PopUpJourney, ACheckTakesTheFirstRowThatIsDue) {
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
    for (const auto& [count, total] : {std::pair{0, 10}, {0, 11}, {0, 12}, {3, 112}}) {
        SpecialDialogManager::Instance().CheckAndDispDialog(SKILL_GET, count);
        Tap("#yes");
        EXPECT_EQ(Crystals(), total);
    }
}

TEST_P(PopUpJourney, NewsAndNoticesComeOneAtATimeAndOnlyOnce) {
    const auto announce = [] {
        NewsManager& news = NewsManager::Instance();
        const Sprite banner = SpriteLoader::LoadSpecialDialog("tuto_gacha");
        news.SetSource(Category::GACHA, [banner] {
            return std::vector<NewsItem>{{1, "06/01 00:00", "06/16 00:00", "Limited", "", banner},
                                         {2, "", "", "Usual"}};
        });
        news.SetSource(Category::EVENT, [] {
            return std::vector<NewsItem>{{3, "06/15 00:00", "06/15 20:00", "Festival", "Lanterns"}};
        });
        news.SetSource(Category::BOUNTY, [] {
            return std::vector<NewsItem>{{4, "06/01 00:00", "06/30 00:00", "Too deep"}};
        });
        news.CheckAndShowPopUpNews();
    };
    SetStagesCleared(152);
    EnterBattle();
    Wait(1s);
    Quit();
    AtEveryLaunch([this] {
        server.Mend();
        UseConstant("NEWS_POP_UP_MIN_STAGE", 150);
        UseTable<GachaMaster>("gacha_id");
    });
    EnterBattle();
    Wait(0.2s);
    announce();

    Expect("#ServerNoticeDialog");
    Shot("server_notice");
    EXPECT_FALSE(Sees("#ServerNewsPanel"));
    Tap("#yes");
    EXPECT_EQ(OpenedPages().size(), 1u);
    Expect("#new");
    Shot("server_news");
    Tap("#link");
    EXPECT_THAT(OpenedPages().back(),
                testing::EndsWith("?userid=" + std::to_string(GlobalSaveDataManager::GetUserId())));
    EXPECT_EQ(ServerNewsManager::LinkToOpen("https://example.org/a"), "https://example.org/a");
    EXPECT_FALSE(Sees("#NewsPanel"));
    Back();

    Expect("#GACHA_1");
    Shot("news");
    EXPECT_TRUE(Sees(Text("UI_NEWS_EVENT_START")) && Sees(Text("UI_NEWS_ENDING_SOON")));
    EXPECT_FALSE(Sees("#GACHA_2") || Sees("#BOUNTY_4") || Sees("#ServerNoticeDialog") || Sees("#ServerNewsPanel"));
    GlobalMenuManager::Instance().RegisterPanel(GlobalMenuManager::MENU_PANEL_INDEX::GACHA, EmptyMenu::Instance());
    Tap("#GACHA_1");
    EXPECT_TRUE(EmptyMenu::Instance().IsOpened());

    RestartIntoBattle();
    announce();
    Wait(1s);
    EXPECT_FALSE(StageTimer::Instance().IsPause());

    Tap("#CONFIG");
    Tap("#NEWS");
    Tap(Text("UI_SERVER_NEWS_TITLE"));
    Expect("#ServerNewsPanel");
    EXPECT_FALSE(Sees("#new"));
    Back();

    RestartIntoBattle(6h);
    announce();
    Expect(Text("UI_NEWS_EVENT_END"));
    EXPECT_FALSE(Sees("#GACHA_1"));
}

TEST_P(PopUpJourney, TheReviewPromptSendsHappyPlayersToTheStoreAndOthersToSupport) {
    EnterBattle();
    for (const auto& [answer, page] : {std::pair{"#2", "store"}, {"#1", "support"}}) {
        SpecialDialogManager::OpenReviewDialog();
        Tap(answer);
        Shot(std::string("review_") + page);
        Tap("#2");
        EXPECT_THAT(OpenedPages().back(), testing::HasSubstr(page));
    }
}

} // namespace
