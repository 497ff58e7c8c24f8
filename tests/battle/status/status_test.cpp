/*
 * Tests how effects from many sources are folded into one battle status and what damage,
 * intervals, move permissions and rewards come out of it. Effects go into the status manager under
 * a source type and an owner id, which are also the key for replacing or removing them. The
 * results are read from GetStatus or from methods that take a servant, a skill or a reward.
 * Conditions on the deck, the battle mode and the weekday decide which effects count. The expected
 * numbers follow from the small player table in the fixture.
 */
#include "battle/player/player_status_master.h"
#include "battle/skill/skill_master.h"
#include "battle/stage/battle_mode.h"
#include "battle/stage/stage_data.h"
#include "battle/status/status_fold.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_master.h"
#include "foundation/wallet/game_money.h"
#include "support/rules_fixture.h"

namespace {

using enum EffectType;
using enum StatusEffect::FROM_TYPE;
using If = EffectCondition;
using Effects = std::vector<EffectData>;

// Builds an effect that is already open, since a closed one adds nothing to the status.
EffectData Effect(EffectType type, float arg = 0, If condition = If::none, int conditionArg = 0) {
    return {.effect_type = type,
            .effect_arg = arg,
            .effect_condition_type = condition,
            .effect_condition_type_arg = conditionArg,
            .is_open = true};
}

class BattleStatus : public RulesFixture {
protected:
    BattleStatus() {
        // The base damage is 1000 and a critical hit deals 250 percent of it, hence the 2500 in
        // the damage chain. The second attack level is lower so that the two rows can be told
        // apart.
        UseTable<PlayerStatusMaster>("type,lv,value\nattack,1,1000\nattack,2,999\ncritical,1,250");
        UseConstant("BALL_POP_INTERVAL_SEC", 4);
        for (const char* key : {"ENEMY_GOLD_WEIGHT", "ENEMY_METAL_WEIGHT", "BALL_CRITICAL_POP_WEIGHT"})
            UseConstant(key, 30);
        for (const char* key : {"HARD_QUEST_HP_MINUS_MAX", "BOUNTY_HP_MINUS_MAX"}) UseConstant(key, 70);
    }

    static StatusManager& Manager() { return StatusManager::Instance(); }
    /// Makes these the only effects that artifacts give.
    static StatusManager& With(const Effects& effects) {
        // Owner 1 is used each time, so a new list replaces the one from the call before and cases
        // do not pile up.
        Manager().AddEffectList(ARTIFACT, 1, effects);
        return Manager();
    }
    static int BossTime() { return Manager().GetStatus().bossTimeAddSec; }

    // The fields have values that the filter tests can tell apart. In particular 2 is the
    // attribute but neither the battle type nor a tag.
    const ServantMaster servant{
        .servant_id = 7, .rarity = 3, .attack_interval = 3, .attribute = 2, .battle_type = 1, .tag_list = {5, 6}};
};

TEST_F(BattleStatus, DamageChain) {
    // Normal, critical, attack skill, summon, critical summon, and a servant of attack 1.5.
    const std::pair<Effects, const char*> cases[] = {
        {{}, "1000 2500 1000 1000 2500 1500"},
        {{Effect(PLAYER_NORMAL_DAMAGE_ADD, 10.9f), Effect(PLAYER_NORMAL_DAMAGE_ADD, 10)},
         "1200 3000 1200 1200 3000 1500"},
        {{Effect(PLAYER_NORMAL_DAMAGE_ADD, 10), Effect(ALL_DAMAGE_ADD, 10)}, "1210 3025 1210 1210 3025 1650"},
        {{Effect(PLAYER_CRITICAL_DAMAGE_ADD, 15)}, "1000 2870 1000 1000 2870 1500"},
        {{Effect(PLAYER_NORMAL_DAMAGE_MULTI, 2), Effect(PLAYER_NORMAL_DAMAGE_MULTI, 1.5f)},
         "3000 7500 3000 3000 7500 1500"},
        {{Effect(PLAYER_FINAL_NORMAL_DAMAGE_MULTI, 2)}, "2000 2500 1000 1000 2500 1500"},
        {{Effect(ATTACK_SKILL_DAMAGE_ADD, 50), Effect(SUMMON_SKILL_DAMAGE_ADD, 20)}, "1000 2500 1500 1200 3000 1500"},
        {{Effect(ALL_SERVANT_DAMAGE_ADD, 100), Effect(ALL_SERVANT_DAMAGE_ADD_GROUP, 50)},
         "1000 2500 1000 1000 2500 4500"},
        {{Effect(PLAYER_CRITICAL_DAMAGE_MULTI, 2), Effect(NONE, 2), Effect(EXEC_PER_DAMAGE, 2)},
         "1000 2500 1000 1000 2500 1500"},
    };
    for (const auto& [effects, expected] : cases) {
        const Status& s = With(effects).GetStatus();
        EXPECT_EQ(fmt::format("{} {} {} {} {} {}", s.playerNormalDamage, s.playerCriticalDamage, s.attackSkillDamage,
                              s.summonSkillDamageNormal, s.summonSkillDamageCritical,
                              Manager().GetServantDamage(servant, 1.5f)),
                  expected);
    }
}

TEST_F(BattleStatus, ALevelPastTheTableCountsAsItsLastAndEachStepTruncates) {
    // Level 50 falls back to the table's last row, 999. The first bonus gives 1098.9, cut to 1098,
    // and the second 1207.8, cut to 1207. Cutting only once at the end would give 1208.
    GlobalSaveDataManager::SetPlayerLv(PLAYER_STATUS_TYPE::attack, 50);
    EXPECT_EQ(With({Effect(PLAYER_NORMAL_DAMAGE_ADD, 10), Effect(ALL_DAMAGE_ADD, 10)}).GetStatus().playerNormalDamage,
              1207);
}

TEST_F(BattleStatus, TwoEffectsOfATypeCombine) {
    struct Case {
        EffectType type;
        float first, second;
        // A pointer to the member lets one loop check a different field of the status in each
        // case.
        int Status::*field;
        int expected;
    };
    // The boss reduction is not capped here, so 80 + 40 stays 120, while the hard quest stops at
    // its maximum of 70. A boss time beyond the int range stops at INT_MAX. The -50 of the bounty
    // counts for nothing, which leaves 40 and not -10. The gold weight of 30 rises by 105 percent
    // at once to 61.5, cut to 61, and the metal weight falls to 0. The daily rank is not summed,
    // and 3.5 is cut to 3.
    const Case cases[] = {
        {BOSS_HP_MINUS, 80, 40, &Status::bossHpMinusPer, 120},
        {BOSS_TIME_ADD, 2e9f, 2e9f, &Status::bossTimeAddSec, INT_MAX},
        {HARD_QUEST_HP_MINUS, 50, 40, &Status::hardQuestHpMinusPer, 70},
        {BOUNTY_HP_MINUS, -50, 40, &Status::bountyHpMinusPer, 40},
        {ENEMY_GOLD_WEIGHT_ADD, 50, 55, &Status::enemyGoldWeight, 61},
        {ENEMY_METAL_WEIGHT_ADD, -50, -50, &Status::enemyMetalWeight, 0},
        {BALL_CRITICAL_POP_WEIGHT_ADD, 50, 50, &Status::ballCriticalPopWeight, 60},
        {DAILY_ORDER_RANK_SET, 3.5f, 2, &Status::dailyOrderRank, 3},
        {TAP_BALL_POP_NUM_ADD, 1, 2, &Status::tapBallPopNum, 4},
        {SKILL_SELECT_CHOICE_ADD, 1, 1, &Status::skillSelectChoiceNum, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(With({Effect(c.type, c.first), Effect(c.type, c.second)}).GetStatus().*c.field, c.expected)
            << EnumName(c.type);
    }
    // The shortest interval wins, and the constant of 4 takes part, so setting 9 changes nothing,
    // while 0.5 beats both 3 and 4.
    EXPECT_EQ(With({Effect(BALL_POP_INTERVAL_SEC_SET, 9)}).GetStatus().ballPopIntervalSec, 4);
    EXPECT_EQ(With({Effect(BALL_POP_INTERVAL_SEC_SET, 0.5f), Effect(BALL_POP_INTERVAL_SEC_SET, 3)})
                  .GetStatus()
                  .ballPopIntervalSec,
              0.5f);
}

TEST_F(BattleStatus, AnOwnerReplacesOnlyItsOwnEffects) {
    With({Effect(BOSS_TIME_ADD, 1), Effect(BOSS_TIME_ADD, 2)});
    Manager().AddEffect(ARTIFACT, 2, Effect(BOSS_TIME_ADD, 10));
    Manager().AddEffect(VIP, 1, Effect(BOSS_TIME_ADD, 100));
    // Owner 1 gives 1 + 2, the second artifact 10 and VIP 100. VIP shares the owner id 1 with the
    // first artifact, but the source type keeps them apart.
    EXPECT_EQ(BossTime(), 113);

    const Seconds before = Manager().LastUpdateTime();
    // The closed effect replaces both earlier ones of this owner and adds nothing itself, so 113
    // falls to 110.
    Manager().AddEffect(ARTIFACT, 1, {.effect_type = BOSS_TIME_ADD, .effect_arg = 5, .is_open = false});
    EXPECT_EQ(BossTime(), 110);
    // No time has passed in the test, yet the update time differs, so it can serve as a sign that
    // the status has changed.
    EXPECT_NE(Manager().LastUpdateTime(), before);

    Manager().RemoveAllEffectFromType(ARTIFACT);
    EXPECT_EQ(BossTime(), 100);
    Manager().RemoveEffect(VIP, 1);
    EXPECT_EQ(BossTime(), 0);
}

TEST_F(BattleStatus, AWeekdayEffectTurnsAtMidnight) {
    clock.SetLocal(DateTime(2030, 6, 15, 23, 59, 59)); // a Saturday
    // Weekday 0 is Sunday, one second away, so the effect does not count yet.
    With({Effect(BOSS_TIME_ADD, 5, If::day_of_the_week, 0)});
    EXPECT_EQ(BossTime(), 0);
    // This sum goes by source and type alone and ignores whether the condition holds.
    EXPECT_EQ(Manager().GetEffectArgSumFromFromType(ARTIFACT, BOSS_TIME_ADD), 5);
    Pass(1.1s);
    EXPECT_EQ(BossTime(), 5);
    clock.Advance(24h);
    // Sunday has become Monday. The short pass gives the manager the chance to notice the new day.
    Pass(0.1s);
    EXPECT_EQ(BossTime(), 0);
}

TEST_F(BattleStatus, ConditionsFollowTheDeckAndTheMode) {
    struct Host final : BattleHost {
        BattleMode CurrentMode() const override { return mode; }
        BattleMode mode;
    };
    // The test keeps its own pointer to the host, so it can change the mode after the registry has
    // received it.
    const auto host = std::make_shared<Host>();
    Registry::Current().Provide<BattleHost>(host);

    With({Effect(BOSS_TIME_ADD, 1, If::servant, 7), Effect(BOSS_TIME_ADD, 10, If::bounty),
          Effect(BOSS_TIME_ADD, 100, If::hard_quest)});
    Manager().SetServantInDeckIdList({0, 7});
    // The new deck has no effect on the status until UpdateStatus is called in the loop below.
    EXPECT_EQ(BossTime(), 0);
    using enum BattleMode::Kind;
    // Servant 7 is in the deck in all three modes and gives 1. The bounty effect adds 10 and the
    // hard quest effect 100, each in its own mode alone.
    for (const auto& [kind, expected] : {std::pair(Quest, 1), {Bounty, 11}, {HardQuest, 101}}) {
        host->mode.kind = kind;
        Manager().UpdateStatus();
        EXPECT_EQ(BossTime(), expected);
    }
}

TEST_F(BattleStatus, ServantBonusesReachOnlyThoseThatTheyName) {
    // The argument is compared with the field that the condition names: 2 matches the attribute
    // but not the battle type or a tag. For tags, one match in the list is enough.
    const std::tuple<If, int, bool> filters[] = {
        {If::none, 0, true},        {If::attribute, 2, true},    {If::attribute, 1, false},
        {If::battle_type, 1, true}, {If::battle_type, 2, false}, {If::tag, 6, true},
        {If::tag, 2, false},        {If::rarity, 3, true},       {If::rarity, 4, false},
    };
    for (const auto& [condition, arg, reached] : filters) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(condition), arg));
        With({Effect(ALL_SERVANT_DAMAGE_ADD, 40, condition, arg), Effect(ALL_SERVANT_SPEED_ADD, 100, condition, arg)});
        EXPECT_EQ(Manager().GetServantAddPer(servant), reached ? 40 : 0);
        // Speed divides the interval: 100 percent more turns 3 s into 3 / 2 = 1.5 s.
        EXPECT_EQ(Manager().GetServantIntervalSec(servant), reached ? 1.5f : 3);
    }
    // A speed of -100 percent would divide by zero, so the interval has to stay finite here.
    EXPECT_TRUE(std::isfinite(With({Effect(ALL_SERVANT_SPEED_ADD, -100)}).GetServantIntervalSec(servant)));
}

TEST_F(BattleStatus, ServantBonusesDependOnTheirSource) {
    // The same list goes to servants 7 and 8 and to item 7. Self effects may reach servant 7 only
    // from its own entry, not from another servant or from an item that happens to share the id.
    const Effects own = {Effect(SERVANT_SELF_DAMAGE_ADD, 1), Effect(SERVANT_SELF_SPEED_ADD, 100),
                         Effect(SERVANT_SELF_METAL_DAMAGE_ADD, 2)};
    Manager().AddEffectList(SERVANT, 7, own);
    Manager().AddEffectList(SERVANT, 8, own);
    Manager().AddEffectList(ITEM, 7, own);
    Manager().AddEffectList(
        SKILL, 1,
        Effects{Effect(SERVANT_ID_DAMAGE_ADD, 10, If::none, 7), Effect(SERVANT_ID_SPEED_ADD, 200, If::none, 7)});
    EXPECT_EQ(Manager().GetServantMetalAddDamage(servant), 2);
    // One percent comes from the servant itself and 10 from the skill that names id 7. Passing
    // true leaves the skill's share out and gives 1.
    EXPECT_EQ(Manager().GetServantAddPer(servant), 11);
    EXPECT_EQ(Manager().GetServantAddPer(servant, true), 1);
    // The speed bonuses are summed before dividing: 3 / (1 + 1 + 2) = 0.75 s. With the servant's
    // own 100 percent alone it is 3 / 2 = 1.5 s.
    EXPECT_EQ(Manager().GetServantIntervalSec(servant), 0.75f);
    EXPECT_EQ(Manager().GetServantIntervalSec(servant, true), 1.5f);

    const StatusEffect perServant{.effectData = Effect(ALL_SERVANT_DAMAGE_ADD, 3, If::multiply_servant_have_num)};
    // The bonus is multiplied by the number of servants owned, 3 * 12 = 36. The fold is called
    // directly, so that number can be passed in without owning any servants.
    EXPECT_EQ(ComputeStatus(std::array{&perServant}, {.servantHaveNum = 12}).addPerStatus.servantDamage, 36);
}

TEST_F(BattleStatus, MoveRules) {
    const auto rule = [](EffectType type, If filter, int arg) { return Effect(type, 0, filter, arg); };
    // SERVANT_CANT_MOVE bars a servant that matches its attribute or tag, but the rarity filter
    // does not bar this one. SERVANT_MOVE overrides the ban for those it matches, and once such a
    // rule exists, a servant that matches none of them cannot move. SERVANT_ONLY_MOVE asks for
    // every one of its rules to match. The limits of rarity_under and rarity_above include the
    // rarity they name, so 3 passes both.
    const std::pair<Effects, bool> cases[] = {
        {{}, true},
        {{rule(SERVANT_CANT_MOVE, If::attribute, 2)}, false},
        {{rule(SERVANT_CANT_MOVE, If::tag, 5)}, false},
        {{rule(SERVANT_CANT_MOVE, If::battle_type, 2)}, true},
        {{rule(SERVANT_CANT_MOVE, If::attribute, 0), rule(SERVANT_CANT_MOVE, If::rarity, 3)}, true},
        {{rule(SERVANT_CANT_MOVE, If::attribute, 2), rule(SERVANT_MOVE, If::attribute, 2)}, true},
        {{rule(SERVANT_MOVE, If::attribute, 1)}, false},
        {{rule(SERVANT_MOVE, If::attribute, 1), rule(SERVANT_MOVE, If::tag, 6)}, true},
        {{rule(SERVANT_ONLY_MOVE, If::attribute, 2), rule(SERVANT_ONLY_MOVE, If::battle_type, 2)}, false},
        {{rule(SERVANT_ONLY_MOVE, If::rarity_under, 3), rule(SERVANT_ONLY_MOVE, If::rarity_above, 3)}, true},
        {{rule(SERVANT_ONLY_MOVE, If::rarity_under, 2)}, false},
        {{rule(SERVANT_ONLY_MOVE, If::rarity_above, 4)}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(With(cases[i].first).IsCanServantMove(servant), cases[i].second) << "case " << i;
    }
}

TEST_F(BattleStatus, SkillBonusesAddUpPerSkill) {
    With({Effect(SKILL_CHARGE_TIME_MINUS, 7.5f, If::skill, 1), Effect(SKILL_CHARGE_TIME_MINUS, 99, If::skill, 2),
          Effect(SKILL_EFFECT_TIME_ADD, 1.5f, If::skill, 1), Effect(SKILL_EFFECT_ARG_ADD, 20, If::skill, 1),
          Effect(SKILL_EFFECT_ARG_ADD, 30, If::skill, 1)});
    // Skill 1 loses 7.5 of its 60 seconds. Skill 2 would go to -39 and stops at 0.
    EXPECT_EQ(Manager().GetSkillChargeSec({.skill_id = 1, .charge_sec = 60}), 52.5f);
    EXPECT_EQ(Manager().GetSkillChargeSec({.skill_id = 2, .charge_sec = 60}), 0);
    EXPECT_EQ(Manager().GetSkillEffectSec({.skill_id = 1}, {.effect_sec = 10}), 11.5f);
    EXPECT_EQ(Manager().GetSkillEffectSec({.skill_id = 2}, {.effect_sec = 10}), 10);

    // The money effect below reads the value of a coin from the current stage record, so the
    // record has to be set first.
    StageDataStore::SetCurrentStageData({.moneyPerCoin = 100});
    Manager().ExecEffect(Effect(EXEC_MONEY_GET, 30), 1);
    // The two argument bonuses of skill 1 are summed to 50 percent: 30 * 1.5 = 45 coins at 100
    // each make 4500.
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::MONEY), 4500);
}

TEST_F(BattleStatus, RewardsTakeTheBonusOfTheirKindAndNeverOverflow) {
    With({Effect(ALL_ENEMY_COIN_DROP_ADD, 1), Effect(ENEMY_NORMAL_COIN_DROP_ADD, 10),
          Effect(ENEMY_GOLD_COIN_DROP_ADD, 20), Effect(BOSS_COIN_DROP_ADD, 30), Effect(ENEMY_METAL_RELIC_DROP_ADD, 50),
          Effect(VIDEO_BOX_COIN_ADD, 60), Effect(RETURN_BONUS_COIN_ADD, 70)});
    using enum EnemyType;
    // The general bonus of 1 is added to that of the enemy's kind, so a normal enemy gives 100 + 1
    // + 10 = 111 percent. Metal has no coin bonus of its own here and gets 101, but it alone gets
    // the relic bonus.
    for (const auto& [type, coins, relics] :
         {std::tuple(normal, 111, 100), {gold, 121, 100}, {boss, 131, 100}, {metal, 101, 150}}) {
        EXPECT_EQ(Manager().GetEnemyRewardMoneyPerCoin(100, type), coins);
        EXPECT_EQ(Manager().GetEnemyRewardRelic(100, type), relics);
    }
    // Video boxes and the return bonus use their own percentages and leave out the general enemy
    // bonus.
    EXPECT_EQ(Manager().GetVideoBoxMoneyPerCoin(100), 160);
    EXPECT_EQ(Manager().GetReturnBonusMoneyPerCoin(100), 170);
    // The return bonus for coins raises relics as well. Multiplying by 170 before dividing by 100
    // would exceed 32 bits, so the product needs a wider type.
    EXPECT_EQ(Manager().GetReturnBonusRelic(100'000'000), 170'000'000);
    // Fifty percent more makes 3,000,000,000, which does not fit an int, so the result stops at
    // its maximum.
    EXPECT_EQ(Manager().GetEnemyRewardRelic(2'000'000'000, metal), INT_MAX);
}

} // namespace
