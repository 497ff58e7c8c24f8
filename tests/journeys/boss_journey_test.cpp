/*
 * Fights bosses from intro to aftermath through the running game: a kill, a loss when the
 * countdown runs out, the revenge that follows and the last stage of a dungeon. A journey sets its
 * stage and save data before entering, waits for the fight to begin, and then hurries matters by
 * killing the enemy outright or spending the clock. What it checks next is on screen, in the stage
 * timer, in the wallet or in the save. Restarts in between show what outlasts the process: a lost
 * fight, a won prize, a cleared dungeon.
 */
#include <algorithm>
#include <set>
#include <string>

#include "battle/boxes/box_rewards.h"
#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_timer.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/dungeon/dungeon_master.h"
#include "battle/field/pop_manager.h"
#include "battle/prestige/prestage_manager.h"
#include "battle/skill/skill_manager.h"
#include "economy/roulette/roulette_canvas.h"
#include "economy/roulette/video_reward_master.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/wallet/game_money.h"
#include "support/battle_journey.h"
#include "support/playfield.h"

namespace {

class BossJourney : public BattleJourney {
protected:
    // Returns with the intro over and the countdown running, so a kill or a clock jump right after
    // it acts on the fight itself.
    void MeetBoss(int stage = 10) {
        StartAt(stage);
        EnterBattle();
        WaitForCountdown();
    }
};
IN_BOTH_LANGUAGES(BossJourney);

TEST_P(BossJourney, AQuickKillPaysABonusAndLeadsOnThroughTheClearOverlay) {
    StartAt(10);
    EnterBattle();
    Expect(Text("UI_INTRO_BOSS"));
    Shot("boss_intro", 1.2s);
    EXPECT_FALSE(Stage().IsDuringTimeBattle());
    EXPECT_TRUE(StageTimer::Instance().IsPause());
    WaitForCountdown();
    Expect(Stage().CurrentStage()->bossName);
    Expect(Text("UI_ENEMY_TITLE_BOSS_STAGE", 10));
    EXPECT_FALSE(Sees(Text("UI_ENEMY_TITLE_DECORATION", 10, DungeonManager::Instance().GetEnemyName())))
        << "a boss is named once, not as a monster of its stage";
    // A copy, because the current stage turns into 11 before the reward is added up at the end.
    const StageData boss = *Stage().CurrentStage();

    Wait(0.5s);
    Sweep();
    WaitUntil([&] { return Enemy().GetCurrentHp() < boss.enemyHp; });
    Shot("boss_fight", 0.15s);
    Enemy().ForceKillEnemey();
    Expect(Text("UI_BOSS_BONUS_TITLE_1"));
    Shot("boss_death", 1.5s);
    EXPECT_EQ(Stage().CurrentStage()->stage, 10);

    Expect(Text("UI_STAGE_CLEAR_TEXT_AFTER"));
    EXPECT_FALSE(Sees(Text("UI_ENEMY_TITLE_DECORATION", 10, DungeonManager::Instance().GetEnemyName())));
    Shot("boss_clear", 0.8s);
    WaitForStage(11);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    Expect("#dungeon_info");
    Expect(Text("UI_DUNGEON_BEST_STAGE", 10));
    PopManager::Instance().ForceTapALlCoinObj();
    // Three coins come on top of the boss's own for the quick kill: with enemyCoin 5 and 2 money a
    // coin, 16 in all.
    WaitUntil([&] { return GameMoney::Get(GameMoney::TYPE::MONEY) == boss.moneyPerCoin * (boss.enemyCoin + 3); });
}

TEST_P(BossJourney, TheWarningSilencesTheMusicAtOnceAndTitlesAppearWithoutAFlourish) {
    const auto musicHeard = [] {
        return Audio::Instance().Music(0).IsPlaying() || Audio::Instance().Music(1).IsPlaying();
    };
    StartAt(9);
    EnterBattle();
    WaitForStage(9);
    WaitUntil(musicHeard);
    Enemy().ForceKillEnemey();
    Expect(Text("UI_INTRO_BOSS"));
    EXPECT_FALSE(musicHeard()) << "the stage's music fades under the warning";

    WaitForCountdown();
    Enemy().ForceKillEnemey();
    Expect(Text("UI_ENEMY_TITLE_DECORATION", 11, DungeonManager::Instance().GetEnemyName()));
    const Node* title = World::Instance().FindByName("stage_title");
    float largest = title->scale.x;
    // The title is measured ten times with a frame between, starting with the frame it was found
    // in, so a swelling that begins at once is caught too. A scale above 1 stays in the maximum.
    for (int frame = 0; frame < 10; ++frame, Step()) largest = std::max(largest, title->scale.x);
    EXPECT_EQ(largest, 1) << "a new title swells";
}

TEST_P(BossJourney, ABossFallingUnderAnOpenMenuLeavesTheMenuOnTopAndInUse) {
    MeetBoss();
    Tap("#PLAYER");
    Expect("#attack/purchase");
    Enemy().ForceKillEnemey();
    Expect(Text("UI_STAGE_CLEAR_TEXT_AFTER"));
    Shot("boss_clear_under_menu", 0.8s);
    EXPECT_TRUE(CanTap("#attack/purchase")) << "the fanfare is drawn with the battle, under the menus";
    WaitForStage(11);
    EXPECT_TRUE(Sees("#attack/purchase"));
}

TEST_P(BossJourney, APrestigeTakesDownTheFanfareOrKeepsItFromComing) {
    for (const bool isUp : {true, false}) {
        SCOPED_TRACE(isUp ? "over the fanfare" : "while the boss dies");
        StartAt(isUp ? 10 : 20); // a boss beaten before would fall without a fanfare
        isUp ? EnterBattle() : RestartIntoBattle();
        WaitForCountdown();
        Enemy().ForceKillEnemey();
        if (isUp) Expect(Text("UI_STAGE_CLEAR_TEXT_AFTER"));
        PrestageManager::Instance().ExecPrestage(GameMoney::TYPE::RELIC, 1, false, 0, 0);
        Wait(isUp ? 0.2s : 4s); // the boss's death is over, and the fanfare would be up
        EXPECT_FALSE(Sees(Text("UI_STAGE_CLEAR_TEXT_AFTER")));
        if (isUp) Shot("prestige_over_boss", 0.8s);
    }
}

TEST_P(BossJourney, ABossBeatenInAnEarlierRunComesAndGoesWithoutCeremony) {
    GlobalSaveDataManager::UpdateMaxStage(10);
    StartAt(10);
    EnterBattle();
    // 0.2 seconds leave no room for an intro; the stage count below must likewise move on at the
    // kill, without a wait.
    WaitUntil([&] { return Stage().IsDuringTimeBattle(); }, 0.2s);
    Enemy().ForceKillEnemey();
    EXPECT_EQ(Stage().CurrentStage()->stage, 11);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
}

TEST_P(BossJourney, TimeRunsOutUnderAMenuAndTheRevengeWaitsAcrossARestart) {
    MeetBoss();
    // A held panel pause is no shelter: the countdown must run out all the same. Three seconds are
    // left for the picture, and the loss then comes by itself.
    StagePause::Hold("A_MENU", StagePause::panel);
    SpendSeconds(BossSeconds() - 3);
    Shot("boss_last_seconds", 0.1s);
    Expect(Text("UI_BOSS_LOSE_TITLE"));
    Shot("boss_lost", 1s);
    Expect("#REVENGE_START");

    RestartIntoBattle();
    Expect(Text("UI_BOSS_LOSE_TITLE"));
    Shot("revenge", 1.3s);
    EXPECT_FALSE(Enemy().IsEnemyExist());
    EXPECT_FALSE(Sees("#dungeon_info")) << "the panel would half cover the best stage";

    Tap("#VIDEO");
    Tap("#close_ad");
    Expect(Text("DIALOG_VIDEO_FAILURE"));
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("UI_REMAIN_TIMES", 3));
    Tap("#VIDEO");
    Expect("#close_ad");
    Tap(Text("PLATFORM_AD_COLLECT"));
    WaitUntil([&] { return CanTap("#close"); }, 20s);
    Tap("#close");
    Expect(Text("UI_REMAIN_TIMES", 2));

    Tap("#REVENGE_START");
    WaitForCountdown();
    EXPECT_EQ(Stage().CurrentStage()->stage, 10);
    EXPECT_FALSE(Sees("#REVENGE_START"));
    Expect("#dungeon_info");
}

TEST_P(BossJourney, ANewPlayerIsNotHintedTowardsWhatIsStillLocked) {
    MeetBoss();
    SpendSeconds(BossSeconds() + 1);
    Expect("#REVENGE_START");
    std::set<std::string> shown;
    // Twelve turns of ten seconds, looked at in the middle of each, cover two minutes of hints.
    // The set drops repeats, so its size is the number of different hints seen.
    for (int turn = 0; turn < 12; ++turn) {
        Wait(5s);
        for (const int hint : {1, 2, 3, 4, 5, 6})
            if (Sees(Text("UI_REVENGE_HINT_" + std::to_string(hint)))) shown.insert(std::to_string(hint));
        Wait(5s);
    }
    EXPECT_GE(shown.size(), 3u) << "the hints still take turns";
    EXPECT_FALSE(shown.contains("5")) << "Rebirth is still far off";
    EXPECT_FALSE(shown.contains("6")) << "no Servant or Artifact is open yet";
}

TEST_P(BossJourney, AKillDuringTheRevengeWheelKeepsItsPrizeAndUsesUpTheVideo) {
    // A single row fixes the prize at nine coins, and it is set at each launch because the prize
    // is paid after the kill.
    AtEveryLaunch([] { UseTable<VideoRewardMaster>("id,video_type,reward_arg,weight\n1,roulette,9,1"); });
    MeetBoss();
    SpendSeconds(BossSeconds() + 1);
    Expect("#REVENGE_START");
    const BigInt before = GameMoney::Get(GameMoney::TYPE::MONEY);
    const BigInt worthEach = VideoMoneyPerCoin();
    Tap("#VIDEO");
    Tap(Text("PLATFORM_AD_COLLECT"));
    Wait(1s);
    // No close button yet means the wheel is still turning. If it had stopped, the kill would test
    // nothing, so the journey ends here.
    ASSERT_FALSE(World::Instance().Find<RouletteCanvas>()->FindChild("close")->visible);

    KillIntoBattle();
    // Paid into the wallet at the relaunch itself. The second look, after pickups, makes sure that
    // no coins for the same prize fell as well.
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::MONEY) - before, worthEach * 9);
    Expect(Text("UI_REMAIN_TIMES", 2));
    Wait(3s);
    WaitForPickups(*this);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::MONEY) - before, worthEach * 9);

    Tap("#VIDEO");
    Tap(Text("PLATFORM_AD_COLLECT"));
    WaitUntil([&] { return CanTap("#close"); }, 20s);
    Tap("#close");
    WaitUntil([] { return CountOnField("coin_s") == 9; });
    WaitForPickups(*this);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::MONEY) - before, worthEach * 18);
    Expect(Text("UI_REMAIN_TIMES", 1));
}

TEST_P(BossJourney, TimeAwayIsChargedAndARestartLosesTheFight) {
    MeetBoss();
    const float before = BossSeconds();
    SpendSeconds(4);
    EXPECT_NEAR(BossSeconds(), before - 4, 0.1);

    // Half a second that the timer has not yet committed: a frozen countdown still shows it.
    StageTimer& timer = StageTimer::Instance();
    const std::string countdown = StageCountdown::GetStageRemainSecSaveKey();
    timer.SetRamainSec(countdown, 20, true);
    // 30 calls of one sixtieth each take half a second off: 20 - 0.5 = 19.5, the text looked for
    // below.
    for (int frame = 0; frame < 30; ++frame) timer.ForceProgressAndGetRemainSec(countdown);
    Stage().SetForceBossTimerStopState(true);
    Step();
    EXPECT_TRUE(Sees("19.5"));
    const float frozen = BossSeconds();
    Wait(1.5s);
    EXPECT_EQ(BossSeconds(), frozen);
    EXPECT_TRUE(Sees("19.5"));

    RestartIntoBattle();
    Expect(Text("UI_BOSS_LOSE_TITLE"));
    Expect("#REVENGE_START");
    // With the fight lost there is no boss to fall, so the kill must not move the player on from
    // stage 9.
    Enemy().ForceKillEnemey();
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 9);

    Tap("#REVENGE_START");
    WaitForCountdown();
    // Turning the clock back an hour is no way to win time: the fight is lost just the same.
    SpendSeconds(-3600);
    Expect(Text("UI_BOSS_LOSE_TITLE"));
}

TEST_P(BossJourney, FrozenSandsHoldTheCountdownWhileTheyLast) {
    MeetBoss();
    SkillManager::Instance().AddNewSkill(13, 1);
    const float before = BossSeconds();
    Tap("#skill1");
    Wait(4s);
    // Held for at least 4 seconds; and since more than half a second is gone by the sixth, the
    // hold ends before about 5.5.
    EXPECT_NEAR(BossSeconds(), before, 0.1);
    Wait(2s);
    EXPECT_LT(BossSeconds(), before - 0.5);
}

TEST_P(BossJourney, ASecondLossAtTheFrontierPointsToThePrestige) {
    MeetBoss(60);
    SpendSeconds(60);
    // The first loss offers just the revenge. It takes the second to bring the prestige dialog,
    // and declining it does not keep it away after the third.
    Tap("#REVENGE_START");
    WaitForCountdown();
    SpendSeconds(60);
    Expect("#PrestageTutoMenuDialog");
    Shot("prestige_hint");
    Tap("#PrestageTutoMenuDialog/1");
    Expect(Text("UI_PRESTAGE_TUTO_DIALOG_PLACE_CONFIRM"));
    Shot("prestige_hint_declined");
    Tap("#ImageMenuDialog/1");

    Tap("#REVENGE_START");
    WaitForCountdown();
    SpendSeconds(60);
    Tap("#PrestageTutoMenuDialog/2");
    Expect("#PrestageMenuDialog");
}

TEST_P(BossJourney, LeavingDuringTheIntroPutsNoEnemyIntoTheOtherDungeon) {
    StartAt(10);
    EnterBattle();
    Expect(Text("UI_INTRO_BOSS"));
    GlobalSaveDataManager::SetCurrentDungeonId(999);
    // Time enough for the interrupted intro to end, when it would put its boss into whatever
    // dungeon is current.
    Wait(3s);
    EXPECT_FALSE(StageSave::IsExistEnemy(999));
}

TEST_P(BossJourney, TheLastStageEndsTheDungeon) {
    const int last = DungeonMasterManager::Instance().GetDefaultData().max_stage;
    GlobalSaveDataManager::UpdateMaxStage(last);
    MeetBoss(last);
    Shot("boss_last");
    Enemy().ForceKillEnemey();
    Expect("#dungeon_clear");
    Shot("dungeon_clear", 0.8s);

    RestartIntoBattle();
    Expect("#dungeon_clear");
    EXPECT_TRUE(Stage().isClearAllStage);
    EXPECT_FALSE(Enemy().IsEnemyExist());
}

} // namespace
