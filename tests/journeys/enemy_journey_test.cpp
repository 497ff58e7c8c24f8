/*
 * Tests the enemy of a stage: how hits from different sources count against its HP, what instant
 * effects do to it and to the field, and what a restart brings back. Most journeys go through
 * MeetOnly, which fixes the kind of enemy and starts at stage 101, and then call the managers
 * directly instead of aiming balls. The rest cover reminders, the stage simulator and the bonus
 * for quick kills.
 */
#include "battle/dungeon/dungeon_master.h"
#include "battle/field/pop_manager.h"
#include "battle/player/player_status_master.h"
#include "battle/prestige/prestage_record.h"
#include "battle/stage/quick_kill_bonus.h"
#include "battle/stage/stage_save.h"
#include "battle/status/status_manager.h"
#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "foundation/settings.h"
#include "platform/notification_center.h"
#include "support/battle_journey.h"
#include "support/playfield.h"
#include "support/tables.h"

namespace {

using enum EnemyManager::DAMAGE_FROM_TYPE;

class EnemyJourney : public BattleJourney {
protected:
    void MeetOnly(std::string kindWeight) {
        AtEveryLaunch([kindWeight] {
            for (const std::string kind : {"NORMAL", "GOLD", "METAL", "RARE"}) {
                // One kind gets weight 1000 and the others 0, so the choice of enemy is no longer
                // random.
                UseConstant("ENEMY_" + kind + "_WEIGHT", kind == kindWeight ? 1000 : 0);
            }
        });
        StartAt(101);
        EnterBattle();
        WaitForStage(101);
    }
};
IN_BOTH_LANGUAGES(EnemyJourney);

TEST_P(EnemyJourney, ARestartBringsBackTheSameEnemyAtFullHp) {
    MeetOnly("NORMAL");
    // A copy, because it has to outlive the restart that it is compared across.
    const StageData before = *Stage().CurrentStage();
    Wait(1s);
    Sweep();
    Shot("enemy_hit", 0.25s);
    EXPECT_LT(Enemy().GetCurrentHp(), before.enemyHp);

    RestartIntoBattle(1h);
    WaitForStage(101);
    EXPECT_EQ(Stage().CurrentStage()->enemyPrefab, before.enemyPrefab);
    EXPECT_EQ(Enemy().GetCurrentHp(), before.enemyHp);

    Wait(0.5s);
    Enemy().OnDamageHit(before.enemyHp, SKILL_NORMAL);
    EXPECT_EQ(Stage().CurrentStage()->stage, 102);
    Shot("enemy_kill", 0.15s);
}

// A hit of a million costs 1 HP. The servant's hit, with 2 and 1 as its last arguments, costs 3,
// which makes 4 in all. SKILL_PER is exempt and takes its full half, reckoned from the full HP and
// not from what is left.
TEST_P(EnemyJourney, MetalLosesOneAHitExceptToAShareOfItsHp) {
    MeetOnly("METAL");
    const BigInt full = Enemy().GetCurrentHp();
    Enemy().OnDamageHit(1'000'000, PLAYER_CRITICAL);
    EXPECT_EQ(Enemy().GetCurrentHp(), full - 1);
    Enemy().OnDamageHit(1'000'000, SERVANT, "", EnemyManager::skillHitPos, 2, 1);
    EXPECT_EQ(Enemy().GetCurrentHp(), full - 4);
    Enemy().OnDamageHit(Enemy().GetEnemyPerHp(50), SKILL_PER);
    EXPECT_EQ(Enemy().GetCurrentHp(), full - 4 - full / 2);
    Shot("enemy_metal");
    Enemy().ForceKillEnemey();
    WaitForStage(102);
}

TEST_P(EnemyJourney, InstantEffectsReachTheEnemyTheFieldAndTheCoolDown) {
    using enum EffectType;
    const auto fire = [](EffectType type, float arg = 0) {
        StatusManager::Instance().ExecEffect({.effect_type = type, .effect_arg = arg, .is_open = true});
    };
    MeetOnly("NORMAL");
    const BigInt full = Enemy().GetCurrentHp();
    fire(EXEC_HP_PER_DAMAGE, 25);
    fire(EXEC_PER_DAMAGE, 300);
    // 25 percent takes a quarter of the full HP, and 300 percent is three times the
    // attackSkillDamage.
    EXPECT_EQ(Enemy().GetCurrentHp(), full - full / 4 - StatusManager::Instance().GetStatus().attackSkillDamage * 3);

    fire(EXEC_CHANGE_BALL_TO_CRITICAL_BALL, 50);
    EXPECT_EQ(CountOnField("ball_critical"), 30);
    fire(EXEC_KILL_ENEMY);
    EXPECT_EQ(Stage().CurrentStage()->stage, 102);
    const int coins = CountOnField("coin_s");
    // With no coins dropped by the kill, the change below would have nothing to prove.
    ASSERT_GT(coins, 0);
    fire(EXEC_CHANGE_COIN_TO_CRITICAL_BALL, 100);
    EXPECT_EQ(CountOnField("ball_critical"), 30 + coins);

    fire(EXEC_POP_VIDEO_BOX);
    fire(EXEC_POP_INTERSTITIAL_BOX);
    EXPECT_EQ(CountOnField("ad_box_video_normal"), 1);
    EXPECT_EQ(CountOnField("ad_box_interstitial"), 1);

    PrestageRecord::UpdateLastPrestageDate();
    ASSERT_GT(PrestageRecord::GetPrestageRemainSec(), 0);
    fire(EXEC_PRESTAGE_TIME_RECOVER);
    EXPECT_EQ(PrestageRecord::GetPrestageRemainSec(), 0);
}

// Of the two hits, the player's critical ball is given back and the summoned one is not, so the
// count rises by one. With no enemy there, the HP stays whole.
TEST_P(EnemyJourney, ABallThatFindsNoEnemyComesBack) {
    MeetOnly("NORMAL");
    Enemy().SetEnemyNotExistState();
    const int before = PopManager::Instance().GetAlreadyPopCount("ball_critical");
    Enemy().OnDamageHit(1, PLAYER_CRITICAL);
    Enemy().OnDamageHit(1, SUMMON_CRITICAL);
    EXPECT_EQ(PopManager::Instance().GetAlreadyPopCount("ball_critical"), before + 1);
    EXPECT_EQ(Enemy().GetCurrentHp(), Stage().CurrentStage()->enemyHp);
}

TEST_P(EnemyJourney, LeavingSchedulesTheRemindersAndComingBackCancelsThem) {
    StartAt(151);
    EnterBattle();
    WaitForStage(151);
    const DateTime today = clock->Now().Date();
    const std::vector<platform::Notification>& scheduled = platform::NotificationCenter::Instance().Scheduled();
    Suspend();
    std::vector<int> hours;
    for (const platform::Notification& reminder : scheduled)
        hours.push_back(RoundToInt((reminder.fireTime - today) / 1h));
    // Hours count from today's midnight: 24 + 17 is 17:00 tomorrow, and 12 + 2 * 24 is noon in two
    // days. Further reminders are allowed.
    EXPECT_THAT(hours, testing::IsSupersetOf({24 + 17, 12 + 24, 12 + 2 * 24, 12 + 32 * 24}));
    Resume();
    Step();
    EXPECT_THAT(scheduled, testing::IsEmpty());
}

TEST_P(EnemyJourney, TheSimulatorPlaysTheSaveUpToTheFirstBossThatWouldWin) {
    AtEveryLaunch([] { Settings::Instance().debugMode = true; });
    EnterBattle();
    WaitForStage(1);
    Stage().DebugProgressStage();
    // Bosses stand on each tenth stage, so a run stopped by one rests on a stage that ends in 9.
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage() % 10, 9);
    EXPECT_THAT(ReadFile(DataFolder() / "AutoProgressLog.txt").value_or(""), testing::HasSubstr("lost stage"));
}

TEST_P(EnemyJourney, TheSimulatorStopsWhereNoFightCanGoOn) {
    const auto simulate = [this](std::string_view attack, int from) {
        // Copies the text into a string, since the view may point to a temporary that is gone when
        // a later launch runs this.
        AtEveryLaunch([attack = std::string(attack)] {
            Settings::Instance().debugMode = true;
            UseTable<PlayerStatusMaster>("type,lv,value,cost\nattack,1," + attack + ",1\ncritical,1,200,1");
        });
        StartAt(from);
        if (IsRunning()) {
            // Otherwise the restart would bring back the enemy of the previous simulation.
            StageSave::ClearCurrentStageData();
            RestartIntoBattle();
        } else {
            EnterBattle();
        }
        WaitForStage(from);
        Stage().DebugProgressStage();
        return ReadFile(DataFolder() / "AutoProgressLog.txt").value_or("");
    };
    EXPECT_THAT(simulate("0", 1), testing::HasSubstr("lost stage 1 with 100%"));
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 0);

    const int last = DungeonMasterManager::Instance().GetDefaultData().max_stage;
    // An attack of 1 with a hundred zeros beats whatever it meets, so the run ends at the last
    // stage and not by a defeat.
    EXPECT_THAT(simulate("1" + std::string(100, '0'), last - 2), testing::Not(testing::HasSubstr("lost")));
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), last);
}

TEST(QuickKillBonus, GoesByTheSecondsTaken) {
    // Both limits belong to the better side: 5 seconds still earn 3 coins and 15 still earn 1.
    // Beyond that there is no bonus at all, and the null pointer counts as 0.
    for (const auto& [seconds, coins] : {std::pair(0.f, 3), {5.f, 3}, {5.1f, 1}, {15.f, 1}, {15.1f, 0}}) {
        const QuickKillBonus* bonus = FindQuickKillBonus(seconds);
        EXPECT_EQ(bonus ? bonus->coins : 0, coins) << seconds;
    }
}

} // namespace
