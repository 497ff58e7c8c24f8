/*
 * Plays the monthly hunt for outlaws against a scripted server: joining a team, three tries drawn
 * from a stamina, damage carried over between battles, and the settling of a hunt that has ended.
 * Control runs from the labo menu to the bounty menu, where joining brings its announcement
 * dialogs, then into a battle and back by way of the damage record. The dialogs come one after
 * another, so the helpers confirm them in a fixed order. Clock jumps end a hunt, and a restart or
 * a fresh visit to the menu then settles it.
 */
#include <gmock/gmock.h>

#include "app/labo/labo_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "collection/material/material_manager.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "foundation/master/text.h"
#include "foundation/resources/resource_kind.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/bounty/bounty_team.h"
#include "quests/stamina/stamina.h"
#include "support/battle_journey.h"

namespace {

using Hunt = BountyHunt;

// Hunts are numbered by their month: June's is 6, December's 12, January's 1.
constexpr int june = 6;
constexpr int posterMaterial = 55;
constexpr auto crystals = GameMoney::TYPE::IAP_ITEM;

class BountyJourney : public BattleJourney {
protected:
    void Begin(int bestStage = 300) {
        GlobalSaveDataManager::UpdateMaxStage(bestStage, 1);
        EnterBattle();
        OpenMenu();
    }
    void OpenMenu() {
        if (!LaboManager::Instance().IsOpened()) Tap("#LABO");
        Tap("#bounty");
    }
    void Accept(const std::string& text, std::string_view shot = {}) {
        Expect(text);
        if (!shot.empty()) Shot(shot, 1s);
        Tap("#1");
    }
    void SeeAnnouncements(int count, std::string_view shot = {}) {
        for (int i = 0; i < count; ++i) Accept(Text("UI_BOUNTY_DIALOG_LIST_ADD"), i == 0 ? shot : "");
        // Wait for the menu or for another dialog before denying: right after the last tap, a
        // further announcement might not have opened yet, and the check would pass too soon.
        WaitUntil([this] { return CanTap("#bounty_gacha") || Sees("#1"); });
        EXPECT_FALSE(Sees(Text("UI_BOUNTY_DIALOG_LIST_ADD")));
    }
    void Join(std::string_view shot = {}) {
        Accept(Text("UI_BOUNTY_TEAM_DECIDED", 1));
        SeeAnnouncements(3, shot);
    }
    void Fight() {
        Tap("#wanted_0/battle");
        WaitUntil([] { return Stage().Mode().IsBounty() && Stage().IsDuringTimeBattle(); });
    }
    /// Closes the damage record, which ends every battle.
    void ReturnToMenu() {
        Expect(Text("UI_DAMAGE_RANKING_TITLE"));
        Back();
        WaitUntil([] { return BountyManager::Instance().IsOpened(); });
    }
    // Hands out a copy, so a caller can hold on to the values from before a battle. The list must
    // not be empty.
    static BountyUserMasterData First() { return Hunt::GetUserMasterDataList().front(); }
    static int Posters() { return MaterialManager::GetMaterialNum(posterMaterial); }
    static void CountDefeats(int eventId, int count) {
        for (int i = 0; i < count; ++i) Hunt::IncrementEnemyDefeatCount(eventId);
    }
};
IN_BOTH_LANGUAGES(BountyJourney);

TEST_P(BountyJourney, AnOutlawIsWornDownOverThreeTries) {
    Begin();
    Join("bounty_appear");
    Shot("bounty_menu");
    CountDefeats(june, 2);
    const BountyUserMasterData outlaw = First();

    Fight();
    EXPECT_EQ(Enemy().GetCurrentHp(), outlaw.maxHp);
    EXPECT_FALSE(CanTap("#LABO"));
    // A third of the HP goes, and what is left must be found again after the 30 seconds have run
    // out, in the menu's data and at the start of the next battle.
    Enemy().OnDamageHit(outlaw.maxHp / 3, EnemyManager::PLAYER_NORMAL);
    Shot("bounty_battle");
    const BigInt left = Enemy().GetCurrentHp();
    SpendSeconds(30);
    Accept(outlaw.name, "bounty_escaped");
    ReturnToMenu();
    EXPECT_EQ(First().currentHp, left);

    Fight();
    EXPECT_EQ(Enemy().GetCurrentHp(), left);
    // A quit in mid-battle is a spent try with 0 damage: the HP stays as it was.
    RestartIntoBattle();
    Accept(Text("UI_BOUNTY_LOSE_RESULT_DIALOG", 0));
    ReturnToMenu();
    EXPECT_EQ(First().currentHp, left);

    Fight();
    Enemy().ForceKillEnemey();
    Expect(Text("UI_BOUNTY_DEFEAT_DONE"));
    EXPECT_EQ(Posters(), outlaw.userData.reward_list[0].count);
    Accept(Text("UI_BOUNTY_POSTER_STAMP"), "bounty_caught");
    Accept(Text("UI_BOUNTY_ENEMY_WIN_REWARD"));
    ReturnToMenu();
    SeeAnnouncements(1);
    Accept(Text("UI_DIALOG_BOUNTY_TEAM_SCORE_ACHIEVE", 1000), "bounty_team_reward");
    EXPECT_EQ(Hunt::GetCurrentScore(june), outlaw.score);
    EXPECT_EQ(Hunt::GetCurrentRank(), 0);
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentDungeonId(), 1);
    // Three battles have used up the three lives. One bought back costs 1 crystal, 10 - 1 = 9, and
    // the next would cost 2.
    Expect(Text("UI_QUEST_LIFE_NUM", 0, 3));
    Drag({0, -200}, {0, 300});
    Shot("bounty_menu_spent", 1s);

    GameMoney::Set(10, crystals);
    Tap(Text("UI_BUTTON_HARD_QUEST_LIFE_RECOVER"));
    Tap(Text("UI_DIALOG_HARD_QUEST_LIFE_RCOVER_BUTTON"));
    Expect(Text("UI_QUEST_LIFE_NUM", 1, 3));
    EXPECT_EQ(GameMoney::Get(crystals), 9);
    EXPECT_EQ(Hunt::GetLifeRecoverCost(), 2);

    // 31 minutes outlast the entry time of the listed outlaws, so three new ones are announced,
    // and also restore one life: 1 + 1 = 2.
    MoveClock(31min);
    Tap("#wanted_0/battle");
    Accept(Text("UI_BOUNTY_END_ENTER_AVAILABLE_DATE"));
    SeeAnnouncements(3);
    EXPECT_EQ(Hunt::GetStamina().Current(), 2);
}

TEST_P(BountyJourney, DecembersResultIsPaidOnceInJanuary) {
    // The clock goes to the end of December before anything is entered, so that the team is joined
    // for hunt 12. 72 hours later it is 2 January.
    MoveClock(DateTime(2030, 12, 30, 12) - Clock::Instance().Now());
    Begin();
    Join();
    Hunt::AddCurrentScore(12, 50'000);
    CountDefeats(12, 2);
    Fight();
    Enemy().ForceKillEnemey();
    Expect(Text("UI_BOUNTY_DEFEAT_DONE"));
    Wait(1s);
    EXPECT_GE(Hunt::GetCurrentRank(), 3);
    // Counted after the outlaw's own reward, so the 80 added later come from the hunt's result
    // alone.
    const int before = Posters();

    // Without the team's score nothing is settled, so that its rewards are not lost.
    server.Fail("getTeamScore");
    RestartIntoBattle(72h);
    Wait(2s);
    EXPECT_FALSE(Sees(Text("UI_BOUNTY_EVENT_RESULT_BODY", Text("BOUNTY_TITLE_12"), 1)));
    EXPECT_EQ(Hunt::GetLastEnterBountyId(), 12);
    server.Mend();

    RestartIntoBattle();
    Accept(Text("UI_BOUNTY_EVENT_RESULT_BODY", Text("BOUNTY_TITLE_12"), 1), "bounty_result");
    EXPECT_EQ(Posters(), before + 80);
    Accept(Text("UI_BOUNTY_RANKING_REWARD_TITLE"));
    Accept(Text("UI_BOUNTY_EVENT_RESULT_TITLE"), "bounty_team_result");
    Expect(Text("UI_DIALOG_BOUNTY_TEAM_SCORE_ACHIEVE", 1000));

    // Another launch must not settle December again: the posters stay at before + 80, and
    // January's hunt starts without a rank.
    RestartIntoBattle();
    OpenMenu();
    Join();
    EXPECT_EQ(Posters(), before + 80);
    EXPECT_EQ(Hunt::GetCurrentRank(), 0);
    EXPECT_EQ(Hunt::GetLastEnterBountyId(), 1);
}

TEST_P(BountyJourney, TheResultOfAnEndedHuntWaitsForTheLoginGreeting) {
    Begin();
    Join();
    server.AnswerWith("ranking_getRankListAndSelfRank",
                      R"({"rank_list": [], "self_data": {"user_data": {"account_type": 0}}})");
    AtEveryLaunch([] { SaveWrapper::ResetDate(LoginBonusManager::lastDateKey); });
    RestartIntoBattle(DateTime(2030, 7, 1, 6) - Clock::Instance().Now());
    const std::string greeting = Text("UI_LOGIN_BONUS_GREETING");
    const std::string result = Text("UI_BOUNTY_EVENT_RESULT_UNRANKED", Text("BOUNTY_TITLE_6"));
    Expect(greeting);
    Wait(2s); // long enough for the server's answer
    Shot("bounty_result_after_greeting");
    EXPECT_FALSE(Sees(result)) << "the result opens over the greeting";
}

TEST_P(BountyJourney, APlayerWhoNeverWonIsSettledToo) {
    Begin();
    Join();
    server.AnswerWith("ranking_getRankListAndSelfRank", "{}");
    RestartIntoBattle(DateTime(2030, 7, 1, 6) - Clock::Instance().Now());
    OpenMenu();
    Expect(Text("UI_BOUNTY_NOT_NOW"));
    // Without this wait the check would hold merely because the answer was still on its way. An
    // empty answer settles nothing, so June stays the last hunt entered.
    WaitUntil([] { return !BountyTeam::Instance().IsCheckingRankingReward(); });
    EXPECT_EQ(Hunt::GetLastEnterBountyId(), june);
    Expect("#last_ranking");
    Shot("bounty_between");
    Back();

    // The player's own entry, without any rank.
    server.AnswerWith("ranking_getRankListAndSelfRank",
                      R"({"rank_list": [], "self_data": {"user_data": {"account_type": 0}}})");
    // By the next day July's hunt is open, but June's is settled first; then joining is possible
    // again.
    MoveClock(24h);
    OpenMenu();
    Accept(Text("UI_BOUNTY_EVENT_RESULT_UNRANKED", Text("BOUNTY_TITLE_6")));
    Accept(Text("UI_DIALOG_HARD_QUEST_RANKING_OUT_RANK_BODY"));
    Accept(Text("UI_BOUNTY_EVENT_RESULT_TITLE"));
    server.Mend();
    OpenMenu();
    Join();
}

TEST_P(BountyJourney, EveryButtonLeadsSomewhereAndTheBackKeyReturns) {
    MaterialManager::AddMaterial(posterMaterial, 10);
    Begin();
    Join();
    const std::pair<std::string, std::string> screens[] = {
        {"ranking", Text("UI_RANKING_TAB_SELF")},
        {"ranking_reward", Text("UI_BOUNTY_RANKING_REWARD_DESC")},
        {"team_reward", Text("UI_BOUNTY_GROUP_PTS_REWARD_DESC", 3)},
        {"board", Text("UI_BOUNTY_BBS_SINGLE_LINE")},
        {"bounty_gacha", Text("GACHA_TITLE_31")},
        {"help", Text("UI_HELPDIALOG_BOUNTY_TITLE")},
    };
    for (const auto& [button, text] : screens) {
        Tap("#" + button);
        Expect(text);
        Shot("bounty_button_" + button);
        // Help has to stay last in the list, since the return here ends the whole journey, not
        // just this round.
        if (button == "help") return;
        Back();
        WaitUntil([this] { return CanTap("#ranking"); });
    }
}

TEST_P(BountyJourney, ANewcomerMayOnlyLook) {
    Begin(299);
    Expect(Text("UI_BOUNTY_CANT_ENTER_DESC", 300));
    Shot("bounty_locked");
    EXPECT_FALSE(Sees("#wanted_0"));
    EXPECT_EQ(Hunt::GetCurrentTeamId(june), 0);
}

TEST_P(BountyJourney, ItsTileSaysFromWhichStageAPlayerMayJoin) {
    GlobalSaveDataManager::UpdateMaxStage(120, 1);
    EnterBattle();
    // The event runs and the stamina is there to see; only the way in waits for the stage.
    ExpectTileToTellItsOpeningStage("bounty", 300, Text("UI_BOUNTY_NOW_ON"), "labo_bounty_locked");
}

TEST_P(BountyJourney, AFailedPlacementIsTriedAgain) {
    // Not JSON, so placing the player in a team fails. The menu closes after the retry dialog, and
    // nothing is kept that would hinder a second attempt.
    server.AnswerWith("team_getJoinTeamNo", "oops");
    Begin();
    Accept(Text("UI_DIALOG_NETWORK_RETRY"));
    EXPECT_FALSE(BountyManager::Instance().IsOpened());
    server.Mend();
    OpenMenu();
    Join();
}

TEST_P(BountyJourney, AnImpostorsEffectAndAnArtifactsSecondsReachTheBattle) {
    // Single rows leave the draw no choice: the outlaw is servant 20 with effect 49001.
    UseTable<BountyEnemyMaster>(
        "group_id,enemy_id,enemy_asset_group_id,text_group_id,bgm,point_coef,effect_id,weight\n"
        "1,1,1,2,bounty,1,49001,1");
    UseTable<BountyEnemyAssetGroupMaster>("group_id,enemy_type,enemy_type_arg,weight\n1,servant,20,1");
    AddRows<EffectMaster>(
        "effect_id,desc_key,effect_type,effect_arg_base,open_lv\n"
        "27112,EFFECT_DESC_BOUNTY_TIME_ADD,BOUNTY_TIME_ADD,5,1");
    ResourceKind::Of("ARTIFACT", 12).grant(1);
    Begin();
    Join("bounty_impostor");
    Shot("bounty_impostors");
    Fight();
    // The usual 30 seconds and the artifact's 5.
    EXPECT_EQ(Stage().CurrentStage()->limitSec, 35);
    EXPECT_EQ(Stage().Mode().rival.servantId, 20);
    EXPECT_EQ(StatusManager::Instance().GetEffectArgSumFromFromType(StatusEffect::FROM_TYPE::BOUNTY,
                                                                    EffectType::ALL_SERVANT_DAMAGE_ADD),
              50);
}

TEST_P(BountyJourney, ABattleWhoseEnemyIsGoneIsCalledOff) {
    Begin();
    Join();
    Fight();
    // The outlaws vanish from the save while the battle against one is under way. After the
    // restart the player must be back in the default dungeon, with a new list.
    Hunt::ClearBountySaveDataList();
    RestartIntoBattle();
    SeeAnnouncements(3);
    EXPECT_TRUE(Stage().Mode().IsDungeon());
    EXPECT_TRUE(DungeonManager::Instance().IsCurrentDungeonDefault());
}

} // namespace
