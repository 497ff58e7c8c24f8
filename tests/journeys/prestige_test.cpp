/*
 * Plays the exchange of a run for relics on the real screens, in both languages. A test sets
 * stage, money and constants first and enters the battle, then goes from the player tab to the
 * dialog and picks a button, or calls the exchange directly. The base reward is read from the
 * running StageManager, which the exchange replaces, so it has to be kept before the button is
 * tapped. Waiting for the old manager to disappear separates the two runs.
 */
#include <limits>

#include "app/toasts/notification_panel.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/prestige/prestage_ceremony.h"
#include "battle/prestige/prestage_lv_up_master.h"
#include "battle/prestige/prestage_manager.h"
#include "battle/prestige/prestage_record.h"
#include "battle/skill/skill_manager.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/number_text.h"
#include "engine/scene/world.h"
#include "foundation/master/text.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/journey.h"
#include "support/tables.h"

namespace {

using enum GameMoney::TYPE;
using Progress = GlobalSaveDataManager;

class PrestigeJourney : public Journey {
protected:
    static void Reach(int stage) {
        Progress::SetCurrentStage(stage);
        Progress::UpdateMaxStage(stage);
        StageSave::ClearCurrentStageData();
    }
    static int AttackLv() { return Progress::GetPlayerLv(PLAYER_STATUS_TYPE::attack); }

    void OpenDialog() {
        WaitForEnemy();
        Tap("#PLAYER");
        Tap("#prestage/purchase");
        Expect("#PrestageMenuDialog");
    }
    void WaitForEnemy() {
        WaitUntil([] { return EnemyManager::Instance().IsEnemyExist(); });
    }
    /// Through the ceremony and the ad that follows it.
    void WaitForNextRun() {
        // The handle turns empty once this manager is destroyed, which tells the old run from the
        // new one. It must be taken while the old run still stands: taken later, it would hold the
        // new manager and the wait would run out.
        const Handle<StageManager> oldRun = StageManager::Instance();
        // Ends on whichever comes first, so a run that changes without an ad passes too.
        WaitUntil([&] { return !oldRun || CanTap("#close_ad"); }, 20s);
        if (oldRun) Tap("#close_ad");
        WaitUntil([&] { return !oldRun; });
        WaitForEnemy();
    }
};
IN_BOTH_LANGUAGES(PrestigeJourney);

TEST_P(PrestigeJourney, TheRunIsTradedForRelicsAndBeginsAnew) {
    UseConstant("PRESTAGE_VIDEO_BONUS_PERCENTAGE", 50);
    Reach(51);
    Progress::SetPlayerLv(PLAYER_STATUS_TYPE::attack, 40);
    GameMoney::Set(1234, MONEY);
    EnterBattle();
    SkillManager::Instance().AddNewSkill(1, 1);
    OpenDialog();
    const int base = StageManager::Instance().GetPrestageRewardBaseNum();
    Shot("prestige_dialog");
    EXPECT_FALSE(Sees("#lvup"));

    Tap("#video");
    Expect(Text("PLATFORM_AD_WATCHED"));
    Tap("#close_ad");
    Expect(Text("DIALOG_VIDEO_DONE_TITLE"));
    Tap(Text("UI_BUTTON_OK"));
    Expect("+50%");
    EXPECT_FALSE(Sees("#video"));
    Tap("#normal");
    Shot("prestige_ceremony_1", 1s);
    Shot("prestige_ceremony_2", 2s);
    Shot("prestige_ceremony_3", 1.3s);
    WaitForNextRun();

    // Integer division rounds down: a base of 21 would give 3150 / 100 = 31.
    EXPECT_EQ(GameMoney::Get(RELIC), base * 150 / 100);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 1);
    EXPECT_EQ(GameMoney::Get(MONEY), 0);
    EXPECT_EQ(StageManager::Instance().CurrentStage()->stage, 1);
    EXPECT_EQ(AttackLv(), 1);
    EXPECT_FALSE(Sees("#skill1"));
    EXPECT_FALSE(PrestageRecord::GetPrestageVideoState());
    EXPECT_NEAR(PopManager::Instance().GetAlreadyPopObjCountSum(), 60, 1);
    Tap("#PLAYER");
    Shot("prestige_row_waiting");
    Tap("#prestage/purchase");
    EXPECT_FALSE(Sees("#PrestageMenuDialog"));

    Reach(9);
    RestartIntoBattle();
    WaitUntil([] { return StageManager::Instance().IsDuringTimeBattle(); }, 1.5s);

    // Makes 51 the highest stage as well, so one forced kill is enough to bring up the record
    // title.
    Reach(51);
    RestartIntoBattle();
    WaitForEnemy();
    EnemyManager::Instance().ForceKillEnemey();
    Expect(Text("UI_STAGE_RECORD_UPDATE_TITLE"));
    WaitUntil([] { return PopManager::Instance().GetAdBoxObjNum() == 1; });
}

TEST_P(PrestigeJourney, TheNewsOfTheRewardShowsOverTheCeremonyInTheDialogsDigits) {
    Reach(300);
    EnterBattle();
    OpenDialog();
    const int relics = StageManager::Instance().GetPrestageRewardBaseNum();
    ASSERT_GE(relics, 1000) << "too few to need a separator";
    Tap("#normal");
    const std::string news = Text("UI_PRESTAGE_EXEC_PANEL_BODY", ThousandsText(relics)) + "\n" +
                             Text("UI_PRESTAGE_EXEC_PANEL_BODY_BONUS_CRYSTAL", 1);
    Expect(news);
    Wait(1.5s); // the cavern has gone dark
    const auto* toast = World::Instance().Find<NotificationPanel>();
    const auto* ceremony = World::Instance().Find<PrestageCeremony>();
    ASSERT_TRUE(toast && ceremony && Sees(news));
    EXPECT_GT(toast->sorting, ceremony->sorting) << "the ceremony hides its own news";
    Shot("prestige_news");
}

TEST_P(PrestigeJourney, TheCoolDownYieldsToTheClockOrToCrystals) {
    UseConstant("PRESTAGE_REWARD_DOUBLE_CRYSTAL", 30);
    Reach(51);
    PrestageRecord::UpdateLastPrestageDate();
    GameMoney::Set(40, IAP_ITEM);
    EnterBattle();
    EXPECT_FALSE(PrestageManager::IsCanPrestage());
    MoveClock(10min);
    EXPECT_TRUE(PrestageManager::IsCanPrestage());

    // Starts the cool-down again, since the ten minutes above have used up the first one.
    PrestageRecord::UpdateLastPrestageDate();
    OpenDialog();
    const int base = StageManager::Instance().GetPrestageRewardBaseNum();
    Shot("prestige_cool_down");
    EXPECT_FALSE(Sees("#normal") || Sees("#video"));
    Tap("#timeReset");
    Tap("#PurchaseMenuDialog/1");
    Tap("#double");
    Tap("#PurchaseMenuDialog/1");
    WaitForNextRun();
    EXPECT_EQ(GameMoney::Get(RELIC), base * 2);
    // The 40 crystals pay for both purchases: 30 for the doubling and so 10 for the reset. The 1
    // left at the end is the crystal that the exchange itself pays.
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 1);
}

TEST_P(PrestigeJourney, ADoubledRewardStopsAtTheLargestAmount) {
    constexpr int largest = std::numeric_limits<int>::max();
    UseConstant("PRESTAGE_REWARD_DOUBLE_CRYSTAL", 30);
    Reach(51);
    GameMoney::Set(30, IAP_ITEM);
    EnterBattle();
    WaitForEnemy();
    // Doubling 2147483646 would overflow an int, so the reward has to stop at 2147483647. The 30
    // crystals go on the doubling, and the final 1 is the exchange's own.
    PrestageManager::Instance().ExecPrestage(RELIC, largest - 1, true, 0, 1);
    WaitForNextRun();
    EXPECT_EQ(GameMoney::Get(RELIC), largest);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 1);
}

TEST_P(PrestigeJourney, ABoughtLevelStartsTheNextRunDeeper) {
    // Level 1 costs 500 relics through resource table 19999, opens at stage 300 and sets the
    // return stage to 100 and the player level to 77. Level 2 opens at 600, beyond the 301 reached
    // below.
    UseTable<PrestageLvUpMaster>(
        "lv,return_stage,init_player_lv,open_stage,resource_table_id\n"
        "0,0,1,0,0\n1,100,77,300,19999\n2,200,150,600,19999");
    AddRows<ResourceTableMaster>("resource_table_id,resource_type,count\n19999,RELIC,500");
    Reach(301);
    GameMoney::Set(1000, RELIC);
    EnterBattle();
    OpenDialog();
    Tap("#lvup");
    Shot("prestige_level");
    Tap("#PrestageLvUpDialog/lvup");
    EXPECT_EQ(GameMoney::Get(RELIC), 500);
    Shot("prestige_level_locked");
    // The 500 relics left would pay for level 2, so only its opening stage keeps the level at 1.
    Tap("#PrestageLvUpDialog/lvup");
    EXPECT_EQ(PrestageRecord::GetPrestageLv(), 1);
    Back();

    Tap("#returnStageMinus");
    Tap("#returnStagePlus");
    Tap("#returnStagePlus");
    Shot("prestige_return_stage");
    Tap("#normal");
    WaitForNextRun();
    // A run starts one past the chosen return stage: 100 gives 101, just as 0 gives 1.
    EXPECT_EQ(StageManager::Instance().CurrentStage()->stage, 101);
    EXPECT_EQ(AttackLv(), 77);
    EXPECT_EQ(PrestageManager::CurrentDungeonPrestageAvailableStage(), 400);
}

} // namespace
