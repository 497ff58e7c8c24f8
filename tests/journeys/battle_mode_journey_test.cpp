/*
 * Fights quests, hard quests, bounties and tournaments against a small dungeon and checks what
 * each mode reports when it ends. Enter puts the mode into a RecordingHost, which is registered as
 * the BattleHost at each launch, and then opens the battle. The tests deal damage through the
 * enemy manager and spend seconds, and the host turns each callback into a string in reports. Most
 * tests wait for the countdown first, so that the time they spend is counted from the start of the
 * fight.
 */
#include "battle/stage/boss_master.h"
#include "battle/stage/stage_builder.h"
#include "engine/core/registry.h"
#include "engine/scene/world.h"
#include "support/battle_journey.h"

namespace {

using enum EnemyManager::DAMAGE_FROM_TYPE;
using testing::ElementsAre;
using Kind = BattleMode::Kind;

// Must match the 999 in the rows that Enter adds, where it is both the dungeon's id and its group
// of bosses.
constexpr int modeDungeon = 999;

/// Stands in for the owners of the modes, and writes down what they are told.
struct RecordingHost final : BattleHost {
    BattleMode CurrentMode() const override { return mode; }
    void OnQuestClear() override { reports.emplace_back("clear"); }
    void OnQuestFailure() override { reports.emplace_back("failure"); }
    // Rounded to whole seconds, so a few frames more or less do not change the report.
    void OnBountyBattleWon(float secondsTaken) override {
        reports.push_back(fmt::format("won in {:.0f}", secondsTaken));
    }
    void OnBountyBattleLose(const BigInt& hp, int seconds) override {
        reports.push_back(fmt::format("{} left after {}", hp, seconds));
    }
    void OnTournamentBattleFinished() override { reports.emplace_back("finished"); }

    BattleMode mode;
    std::vector<std::string> reports;
};

class BattleModeJourney : public BattleJourney {
protected:
    /// In a dungeon of two bosses.
    void Enter(BattleMode mode) {
        // Set before the launch, because the battle asks the host for its mode.
        host->mode = std::move(mode);
        // Repeated at every launch, so a restart finds the same host and dungeon. The host belongs
        // to the fixture, and its reports outlive the restart.
        AtEveryLaunch([this] {
            Registry::Current().Provide<BattleHost>(host);
            AddRows<DungeonMaster>(
                "dungeon_id,enemy_name_key,max_stage,boss_group_id,stage_asset_group_id,enemy_asset_group_id\n"
                "999,DUNGEON_ENEMY_NAME_1,2,999,1,1\n");
            // Each boss has 1000 HP and 30 seconds; the damage sums below are worked out from
            // these.
            AddRows<BossMaster>(
                "group_id,stage,boss_name_key,prefab,hp,limit_sec,bgm,enemy_hp,money_per_coin\n"
                "999,1,BOSS_NAME_GOLEM,boss_golem,1000,30,quest,0.5,1\n"
                "999,2,BOSS_NAME_YETI,boss_yeti,1000,30,quest,0.5,1\n");
        });
        GlobalSaveDataManager::SetCurrentDungeonId(modeDungeon);
        EnterBattle();
    }
    void WaitForReport() {
        WaitUntil([this] { return !host->reports.empty(); });
    }

    const std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    // A rival with 600 of 1000 HP left and 20 seconds to beat it.
    const BattleMode bounty{
        Kind::Bounty, 20, {.name = "Vesper", .servantId = 20, .maxHp = 1000, .currentHp = 600, .bgm = "bounty"}};
};
IN_BOTH_LANGUAGES(BattleModeJourney);

// Ten seconds go on the first boss, and the second must start with what was left rather than a
// fresh limit. The tolerance of 0.1 allows for the frames around the countdown.
TEST_P(BattleModeJourney, AQuestCarriesItsSecondsFromBossToBoss) {
    Enter({Kind::Quest});
    WaitForCountdown();
    SpendSeconds(10);
    const float left = BossSeconds();
    Enemy().ForceKillEnemey();
    Expect(Text("UI_QUEST_BATTLE_COUNT", 2, 2));
    Shot("quest_intro", 1s);
    WaitForCountdown();
    EXPECT_NEAR(BossSeconds(), left, 0.1);
    Enemy().ForceKillEnemey();
    WaitForReport();
    EXPECT_THAT(host->reports, ElementsAre("clear"));
}

// Sixty seconds cover both bosses' 30. A lost quest is only reported; it must not leave the stage
// save waiting for a revenge.
TEST_P(BattleModeJourney, ALostQuestAwaitsNoRevenge) {
    Enter({Kind::Quest});
    WaitForCountdown();
    SpendSeconds(60);
    WaitForReport();
    EXPECT_THAT(host->reports, ElementsAre("failure"));
    EXPECT_FALSE(StageSave::IsWaitingRevenge());
}

// A servant takes 100 of the 1000 HP, so the first 9999 counts as only 900 and the second, on a
// dead boss, as nothing. The records come with the largest sum first, which puts the player's 900
// ahead of the servant's earlier hit, still marked with its 7. The wait of 2.5 seconds outlasts
// the quest's 2, and no failure may follow the clear.
TEST_P(BattleModeJourney, AClearedHardQuestCountsNoOverkillAndNeverTimesOut) {
    Enter({Kind::HardQuest, 2});
    Expect(Text("UI_INTRO_HARD_QUEST"));
    Shot("hard_quest_intro", 1s);
    WaitForStage(1);
    Enemy().OnDamageHit(100, SERVANT, "", EnemyManager::skillHitPos, 0, 7);
    Shot("hard_quest_fight", 0.5s);
    Enemy().OnDamageHit(9999, PLAYER_NORMAL);
    Enemy().OnDamageHit(9999, PLAYER_NORMAL);
    Wait(2.5s);
    EXPECT_THAT(host->reports, ElementsAre("clear"));

    const std::vector<EnemyDamageRecord>& records = Enemy().GetEnemyDamageRecord();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].damageSum, 900);
    EXPECT_EQ(records[1].damageFromTypeArg, 7);
}

TEST_P(BattleModeJourney, ARestartEndsAHardQuest) {
    // Sixty seconds, so that the failure comes from the restart and not from the clock.
    Enter({Kind::HardQuest, 60});
    WaitForStage(1);
    RestartIntoBattle();
    WaitUntil([this] { return !host->reports.empty(); }, 0.2s);
    EXPECT_THAT(host->reports, ElementsAre("failure"));
}

// The fight starts at 600 HP, not 1000, so a hit of 250 leaves 350 when the 20 seconds run out.
TEST_P(BattleModeJourney, ABountyGoesOnFromItsWoundsAndReportsWhatIsLeft) {
    Enter(bounty);
    WaitForCountdown();
    Wait(0.5s);
    Enemy().OnDamageHit(250, PLAYER_NORMAL);
    Shot("bounty_fight", 0.05s);
    SpendSeconds(20);
    Expect(Text("UI_BOUNTY_LOSE_TITLE"));
    WaitForReport();
    EXPECT_THAT(host->reports, ElementsAre("350 left after 20"));
}

// One kill ends the bounty, although the dungeon holds a second boss.
TEST_P(BattleModeJourney, ABountyEndsAfterOneKillAndReportsTheSecondsTaken) {
    Enter(bounty);
    WaitForCountdown();
    SpendSeconds(7);
    Enemy().ForceKillEnemey();
    WaitForReport();
    EXPECT_THAT(host->reports, ElementsAre("won in 7"));
}

TEST_P(BattleModeJourney, ABountyWithNoHpLeftFallsToTheFirstHit) {
    BattleMode spent = bounty;
    spent.rival.currentHp = 0; // as a reduction leaves a rival on its last point
    Enter(spent);
    WaitForCountdown();
    // Zero is raised to 1, since a rival that starts without HP could not be struck down.
    EXPECT_EQ(Enemy().GetCurrentHp(), 1);
    Enemy().OnDamageHit(1, PLAYER_NORMAL);
    WaitForReport();
    EXPECT_THAT(host->reports, ElementsAre("won in 0"));
}

// Damage past a full bar goes on into the next one. A hit of two and a half bars leaves two marks
// and half a bar, so the current HP is half of the full amount.
TEST_P(BattleModeJourney, ATournamentRivalTakesAnyDamageAsCharge) {
    constexpr int full = StageBuilder::TOURNAMENT_MAX_HP;
    // Counts the marks afresh at each call, as they change with the damage.
    const auto marks = [] { return World::Instance().FindByName("stock")->Parent()->Children().size(); };
    Enter({Kind::Tournament, 0, {.name = "Ignis", .servantId = 22}});
    WaitForCountdown();
    Enemy().OnDamageHit(full * 5 / 2, PLAYER_CRITICAL);
    EXPECT_EQ(Enemy().GetCurrentHp(), full / 2);
    EXPECT_EQ(marks(), 2u);

    // At 10 to the power of 60 there cannot be one mark for each bar, so their number has to stay
    // bounded.
    const BigInt huge = BigInt::Pow(10, 60);
    Enemy().OnDamageHit(huge, PLAYER_CRITICAL);
    EXPECT_LT(marks(), 30u);
    Shot("tournament_fight", 1s);
    SpendSeconds(30);
    Expect(Text("UI_TOURNAMENT_TIMEUP"));
    WaitForReport();
    EXPECT_THAT(host->reports, ElementsAre("finished"));
    // The marks are limited but the sum is not: it must be exact, the first hit included, which is
    // why it is a BigInt.
    EXPECT_EQ(Enemy().GetEnemyDamageRecord().at(0).damageSum, huge + full * 5 / 2);
}

} // namespace
