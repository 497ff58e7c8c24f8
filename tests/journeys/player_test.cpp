/*
 * Follows the player's own strength: attack levels bought with coins, and skills that are learned,
 * used, recharged and timed. Tests fix prices and effects by adding table rows, then compare
 * wallet, ball damage and enemy hit points before and after a tap. Skill tests enter through
 * EnterBattleWith, which fills the frames in order, so the first id given answers to "#skill1".
 * Charging continues while the game is closed, so restarts with a duration stand for time away.
 */
#include "battle/clock/stage_pause.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/player/player_status_master.h"
#include "battle/skill/skill_manager.h"
#include "battle/skill/skill_master.h"
#include "battle/skill/skill_random_master.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/wallet/game_money.h"
#include "support/journey.h"
#include "support/tables.h"

namespace {

using enum GameMoney::TYPE;

class PlayerJourney : public Journey {
protected:
    static int AttackLv() { return GlobalSaveDataManager::GetPlayerLv(PLAYER_STATUS_TYPE::attack); }
    static BigInt BallDamage() { return StatusManager::Instance().GetStatus().playerNormalDamage; }
    static BigInt EnemyHp() { return EnemyManager::Instance().GetCurrentHp(); }

    /// Against an enemy that outlasts them all.
    void EnterBattleWith(const std::vector<int>& skillIds) {
        GlobalSaveDataManager::SetCurrentStage(200);
        GlobalSaveDataManager::UpdateMaxStage(200);
        EnterBattle();
        int frameId = 0;
        for (const int id : skillIds) SkillManager::Instance().AddNewSkill(id, ++frameId);
        // The enemy appears some time after the battle starts, and its hit points can be raised
        // once it exists. The extra million keeps it alive, so a drop in hit points can be put
        // down to the skill.
        WaitUntil([] { return EnemyManager::Instance().IsEnemyExist(); });
        EnemyManager::Instance().SetCurrentHp(EnemyHp() + 1'000'000);
    }
};
IN_BOTH_LANGUAGES(PlayerJourney);

TEST_P(PlayerJourney, AttackLevelsAreBoughtByHandAndThenUnasked) {
    AtEveryLaunch([] {
        // The cost in a row is the price of leaving that level: level 1 has cost 5, so the 5 coins
        // set below buy level 2 exactly.
        AddRows<PlayerStatusMaster>(
            "type,lv,value,cost,is_limit_break,is_multiple_text\nattack,1,10,5,0,0\n"
            "attack,2,20,10,1,1\nattack,3,50,20,0,0\nattack,4,60,30,0,0\nattack,5,70,40,0,0\n"
            "attack,6,80,1000,0,0");
    });
    GameMoney::Set(5, MONEY);
    EnterBattle();
    Tap("#PLAYER");
    Shot("player_panel");
    EXPECT_FALSE(Sees("#prestage"));

    Tap("#attack/purchase");
    EXPECT_EQ(BallDamage(), 20);
    EXPECT_EQ(GameMoney::Get(MONEY), 0);
    // The next level's damage over the present one: 50 / 20 = 2.5.
    Expect(Text("UI_MULTIPLE_TEXT", "2.5"));
    GameMoney::Add(10, MONEY);
    Shot("player_limit_break", 0.15s);
    // The 10 coins are enough for level 3, but without automatic buying they must stay unspent.
    EXPECT_EQ(AttackLv(), 2);

    Tap("#attack/auto");
    EXPECT_EQ(AttackLv(), 3);
    RestartIntoBattle();
    // Automatic buying survives the restart. Levels 4 and 5 cost 20 + 30, leaving 39 of the 89,
    // one short of the 40 for level 6, so damage stops at 70.
    GameMoney::Add(89, MONEY);
    EXPECT_EQ(BallDamage(), 70);
    EXPECT_EQ(GameMoney::Get(MONEY), 39);
}

TEST_P(PlayerJourney, ASkillIsLearnedUsedAndRechargedWhileAway) {
    UseConstant("SKILL_RESELECT_BASE_CRYSTAL", 5);
    GameMoney::Set(80, MONEY);
    GameMoney::Set(16, IAP_ITEM);
    EnterBattleWith({});
    Tap("#PLAYER");
    Tap("#frame1/purchase");
    Expect(Text("DIALOG_SKILL_SELECT_ROULETTE_TITLE"));
    Shot("skill_roulette");
    // The offers are already visible while the roulette runs, but cannot be bought until the title
    // changes.
    EXPECT_FALSE(CanTap("#offer1/purchase"));
    Expect(Text("DIALOG_SKILL_SELECT_TITLE"));
    Back();
    Tap("#reselect");
    Tap(Text("UI_BUTTON_SKILL_RESELECT_EXEC"));
    Expect(Text("UI_NUM_COUNT", 10));
    // One reselection at the base price: 16 - 5 = 11.
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 11);
    Expect(Text("DIALOG_SKILL_SELECT_TITLE"));
    Shot("skill_offer");
    Tap("#offer1/purchase");
    EXPECT_EQ(GameMoney::Get(MONEY), 0);
    EXPECT_EQ(SkillManager::GetSkillReselectPrice(), 5);

    GameMoney::Add(438, MONEY);
    Tap("#frame1/purchase");
    const SkillData meteor = SkillManager::GetSkillDataFromFrameId(1);
    EXPECT_EQ(meteor.saveData.lv, 2);
    Shot("player_panel_skill");
    Back();

    // The cut-in plays first and the damage follows it: nothing is lost at 0.6 seconds, and the
    // meteor has hit 0.3 seconds later.
    const BigInt hp = EnemyHp();
    Tap("#skill1");
    Shot("skill_cutin", 0.6s);
    EXPECT_EQ(EnemyHp(), hp);
    Shot("skill_meteor", 0.3s);
    EXPECT_LT(EnemyHp(), hp);
    Expect("00:58");
    EXPECT_FALSE(Sees("#SkillCutin"));

    // Time away counts towards the charge: about 57 seconds less 30 leaves 27, give or take 2 for
    // the launch. The skill is still locked, and the second 30 seconds free it.
    RestartIntoBattle(30s);
    EXPECT_NEAR(SkillManager::Instance().GetAllSkillChargeRemainSec(), 27, 2);
    Tap("#skill1");
    EXPECT_FALSE(Sees("#SkillCutin"));
    RestartIntoBattle(30s);
    Tap("#skill1");
    Expect("#SkillCutin");

    EXPECT_GT(SkillManager::Instance().GetAllSkillChargeRemainSec(), 50);
    StatusManager::Instance().ExecEffect({.effect_type = EffectType::EXEC_ALL_SKILL_RECOVER, .is_open = true});
    Expect(Text("UI_DIALOG_ITEM_USE_SKILL_RECOVER"));
    EXPECT_EQ(SkillManager::Instance().GetAllSkillChargeRemainSec(), 0);
}

TEST_P(PlayerJourney, BonusesAndSummonsLastAsLongAsTheirSkill) {
    // The last column is the duration in seconds. The third row has none, so its large bonus must
    // not remain after use.
    AddRows<EffectMaster>(
        "effect_id,desc_key,effect_type,effect_arg_base,effect_sec_base\n"
        "10107,EFFECT_DESC_SUMMON_WEAPON,SUMMON_WEAPON,1,3\n"
        "10109,EFFECT_DESC_ALL_DAMAGE_ADD_TIMED,ALL_DAMAGE_ADD,100,2\n"
        "10110,EFFECT_DESC_ALL_DAMAGE_ADD_TIMED,ALL_DAMAGE_ADD,900,0");
    EnterBattleWith({7, 9, 10});
    const BigInt plain = BallDamage();
    Tap("#skill3");
    EXPECT_EQ(BallDamage(), plain) << "a bonus without a duration stayed";
    Tap("#skill2");
    // An argument of 100 adds the full base damage once more, which doubles it.
    EXPECT_EQ(BallDamage(), plain * 2);
    Wait(2.1s);
    EXPECT_EQ(BallDamage(), plain);

    BigInt hp = EnemyHp();
    Tap("#skill1");
    // The paused second must not count towards the summon's first attack, so the 0.4 seconds after
    // the release still see no hit.
    StagePause::Hold("TEST", StagePause::modal);
    Wait(1s);
    StagePause::Release("TEST");
    Wait(0.4s);
    EXPECT_EQ(EnemyHp(), hp);
    Wait(1.7s);
    EXPECT_LT(EnemyHp(), hp);
    // Read again just before the summon leaves, to show that it does no damage on its way out.
    hp = EnemyHp();
    ExpectGone("#Summon");
    EXPECT_EQ(EnemyHp(), hp);
}

TEST_P(PlayerJourney, AShowerOfLightFillsTheFieldWhileItLasts) {
    EnterBattleWith({14});
    const int before = PopManager::Instance().GetAlreadyPopObjCountSum();
    Tap("#skill1");
    Wait(4s);
    EXPECT_GE(PopManager::Instance().GetAlreadyPopObjCountSum(), before + 14);
    Wait(8s);
    // By twelve seconds the shower is over and the interval between balls is back to 2 seconds.
    EXPECT_EQ(StatusManager::Instance().GetStatus().ballPopIntervalSec, 2);
}

TEST_P(PlayerJourney, AnEmptyOfferOpensNothing) {
    // A header without rows leaves nothing to offer. The purchase must then open no dialog and
    // take no coins.
    UseTable<SkillRandomMaster>("group_id,skill_id,weight");
    GameMoney::Set(80, MONEY);
    EnterBattle();
    Tap("#PLAYER");
    Tap("#frame1/purchase");
    EXPECT_FALSE(Sees("#SkillSelectMenuDialog"));
    EXPECT_EQ(GameMoney::Get(MONEY), 80);
}

TEST_P(PlayerJourney, EverySkillHasItsRowAndItsShow) {
    EnterBattleWith({});
    for (const SkillMaster& skill : SkillMasterManager::Instance().GetAll()) {
        // Wraps the ids round the frames: id 1 goes to frame 1, and id MAX_FRAME_NUM + 1 goes to
        // frame 1 again, where the reset clears the previous set first.
        const int frameId = (skill.skill_id - 1) % SkillManager::MAX_FRAME_NUM + 1;
        if (frameId == 1) SkillManager::Instance().ResetAllSkillStatus(0);
        SkillManager::Instance().AddNewSkill(skill.skill_id, frameId);
        Tap(fmt::format("#skill{}", frameId));
        Shot(fmt::format("skill_{:02}", skill.skill_id), 0.7s);
        ExpectGone("#SkillCutin");
        // The panel is pictured when the last frame has been filled, so an incomplete final set
        // gets no panel shot.
        if (frameId < SkillManager::MAX_FRAME_NUM) continue;
        Tap("#PLAYER");
        Drag({0, -350}, {0, -50});
        Shot(fmt::format("player_panel_full_{}", skill.skill_id));
        Back();
    }
}

} // namespace
