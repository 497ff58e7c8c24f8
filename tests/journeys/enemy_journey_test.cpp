#include "battle/field/pop_manager.h"
#include "battle/stage/quick_kill_bonus.h"
#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "foundation/settings.h"
#include "platform/notification_center.h"
#include "support/battle_journey.h"

namespace {

using enum EnemyManager::DAMAGE_FROM_TYPE;

class EnemyJourney : public BattleJourney {
protected:
    void MeetOnly(std::string kindWeight) {
        AtEveryLaunch([kindWeight] {
            for (const std::string kind : {"NORMAL", "GOLD", "METAL", "RARE"}) {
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
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage() % 10, 9);
    EXPECT_THAT(ReadFile(DataFolder() / "AutoProgressLog.txt").value_or(""), testing::HasSubstr("lost stage"));
}

TEST(QuickKillBonus, GoesByTheSecondsTaken) {
    for (const auto& [seconds, coins] : {std::pair(0.f, 3), {5.f, 3}, {5.1f, 1}, {15.f, 1}, {15.1f, 0}}) {
        const QuickKillBonus* bonus = FindQuickKillBonus(seconds);
        EXPECT_EQ(bonus ? bonus->coins : 0, coins) << seconds;
    }
}

} // namespace
