/*
 * Plays two kinds of quest on the real screens, in both languages: one of three bosses, and one of
 * numbered floors against a time limit. A run leaves the descent at a home stage, enters through a
 * tile of the labo tab, and comes back there after its dialogs are answered. Rows and constants
 * given to AtEveryLaunch hold through RestartIntoBattle as well, which the tests use for quitting
 * in the middle and for letting time pass. Where a dialog must wait its turn, the test first
 * allows enough time for it to have opened, then checks that it is absent.
 */
#include "app/news/news_manager.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "battle/units/servant.h"
#include "collection/charm/omamori_manager.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_master.h"
#include "economy/pass/monthly_bonus.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/user_basic_data.h"
#include "foundation/wallet/game_money.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "quests/quest/quest_manager.h"
#include "quests/score_reward/score_reward_table_master.h"
#include "story/flow/story_flow.h"
#include "support/battle_journey.h"

namespace {

constexpr auto crystals = GameMoney::TYPE::IAP_ITEM;
constexpr int ore = 1, quartz = 3, medal = 53, ticket = 54;
// Quest ids are 100 plus the month, so june - 1 below is the quest of May.
constexpr int june = 106, july = 107, december = 112;

class QuestJourney : public BattleJourney {
protected:
    void Begin(int stage) {
        homeStage = stage;
        StartAt(stage);
        EnterBattle();
        WaitForStage(stage);
    }
    void OpenTile(const std::string& tile) {
        Tap("#LABO");
        Tap("#" + tile);
    }
    void WaitForHome() {
        // The mode is checked first because quests count their bosses and floors as stages too,
        // and a stage number alone could belong to the quest.
        WaitUntil([] { return Stage().Mode().IsDungeon(); });
        WaitForStage(homeStage);
    }
    /// Waits for the dialog that shows this text, and answers it.
    void Answer(const std::string& text, const char* button = "#1") {
        // Dialogs share button names such as #1, so waiting for the text keeps the tap from
        // landing on an earlier dialog.
        Expect(text);
        Tap(button);
    }
    static int Held(int material) { return MaterialManager::GetMaterialNum(material); }

    int homeStage = 0;
};

class NormalQuestJourney : public QuestJourney {
protected:
    void ChooseLevel(int level) {
        Tap("#quest_1/enter");
        Tap(fmt::format("#level_{}/enter", level));
    }
    static int Life() { return NormalQuestManager::Life().Current(); }
};
IN_BOTH_LANGUAGES(NormalQuestJourney);

TEST_P(NormalQuestJourney, AClearPaysOpensTheNextLevelAndLeavesTheDescentAlone) {
    GameMoney::Set(777, GameMoney::TYPE::MONEY);
    Begin(55);
    Tap("#LABO");
    Shot("quest_labo");
    Tap("#quest_normal");
    Shot("quest_list");
    Tap("#quest_2/enter");
    EXPECT_FALSE(Sees("#level_1")) << "it is shut on Saturdays";
    Tap("#quest_1/enter");
    Shot("quest_levels");
    Tap("#level_2/enter");
    EXPECT_EQ(Life(), 3) << "it is locked";
    Tap("#level_1/enter");
    Back();
    EXPECT_TRUE(NormalQuestManager::Instance().IsOpened()) << "the fade swallows the key";

    for (int boss = 1; boss <= 3; ++boss) {
        WaitForStage(boss);
        if (boss == 1) Shot("quest_fight");
        Enemy().ForceKillEnemey();
    }
    EXPECT_FALSE(Sees("#LABO"));
    Expect(Text("UI_DIALOG_QUEST_CLEAR_TITLE"));
    Shot("quest_clear", 1s);
    Tap("#1");
    WaitForHome();
    EXPECT_GT(Held(ore), 0);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::MONEY), 777);

    OpenTile("quest_normal");
    Expect(Text("UI_QUEST_LIFE_NUM", 2, 3));
    ChooseLevel(2);
    WaitUntil([] { return QuestManager::GetCurrentQuestLv() == 2; });
}

TEST_P(NormalQuestJourney, TheClearRewardWaitsForThePassNewsThatOpenedFirst) {
    MonthlyBonus::SetMonthlyBonusPurchaseState(true);
    MonthlyBonus::SetMonthlyBonusPurchasedDateNow();
    MonthlyBonus::SetMonthlyBonusLastGetDateNow();
    Begin(55);
    OpenTile("quest_normal");
    ChooseLevel(1);
    // Stops before the third boss: the news has to be open before the kill that ends the quest.
    for (int boss = 1; boss < 3; ++boss) {
        WaitForStage(boss);
        Enemy().ForceKillEnemey();
    }
    WaitForStage(3);
    // As though the day had turned while the player was away: coming back opens the pass's news of the day.
    MonthlyBonus::ResetMonthlyBonusLastGetDate();
    SpendSeconds(1);
    const std::string news = Text("DIALOG_MONTHLY_BONUS_TITLE");
    const std::string reward = Text("UI_DIALOG_QUEST_CLEAR_TITLE");
    Expect(news);
    Enemy().ForceKillEnemey();
    // The quest is over at this point even though its reward is not shown, so the absence checked
    // below really tests the order of the dialogs.
    WaitUntil([] { return !QuestManager::IsDuringQuest(); });
    Wait(2s); // long enough for the reward to have opened
    Shot("quest_clear_waits");
    EXPECT_FALSE(Sees(reward)) << "the reward opens over the news";
    Tap(Text("UI_BUTTON_OK"));
    Expect(reward);
    Shot("quest_clear_after_news", 1s);
    EXPECT_FALSE(Sees(news));
    Tap("#1");
    WaitForHome();
    EXPECT_GT(Held(ore), 0);
}

TEST_P(NormalQuestJourney, GivingUpAndLosingCostTheLifeAndPayNothing) {
    Begin(55);
    OpenTile("quest_normal");
    ChooseLevel(1);
    Tap("#exit");
    Answer(Text("DIALOG_DUNGEON_EXIT_BODY"), "#2");
    WaitForHome();

    OpenTile("quest_normal");
    ChooseLevel(1);
    WaitForStage(1);
    RestartIntoBattle();
    Answer(Text("UI_DIALOG_QUEST_FAILURE_TITLE"));
    WaitForHome();
    // Three lives less one for giving up and one for the restart in mid-fight, which counts as a
    // loss.
    EXPECT_EQ(Life(), 1);
    EXPECT_EQ(Held(ore), 0);
    EXPECT_EQ(QuestManager::GetQuestLv(1), 0);
}

TEST_P(NormalQuestJourney, ALifeIsBoughtOrWaitedForAndAClosedQuestTakesNone) {
    GameMoney::Set(25, crystals);
    // Takes all three lives, so choosing a level brings the offer of a new one for 10 crystals: 25
    // become 15.
    NormalQuestManager::UseLife(3);
    Begin(55);
    OpenTile("quest_normal");
    ChooseLevel(1);
    Shot("quest_buy_life");
    Answer(Text("UI_DIALOG_QUEST_LIFE_RECOVER_BODY"));
    Expect(Text("UI_QUEST_LIFE_NUM", 1, 3));
    EXPECT_EQ(GameMoney::Get(crystals), 15);
    // One life comes back after 8 hours; the extra second puts the clock past the edge.
    MoveClock(8h + 1s);
    Expect(Text("UI_QUEST_LIFE_NUM", 2, 3));

    Tap("#quest_3/enter");
    // The quest's list of levels was opened in time, but the quest closes while the player looks
    // at it, so entering has to check the date again.
    MoveClock(5h);
    Tap("#level_1/enter");
    Answer(Text("DIALOG_DUNGEON_DATE_END_BODY"));
    EXPECT_EQ(Life(), 2);
    EXPECT_FALSE(QuestManager::IsDuringQuest());

    Tap("#materials");
    // The first Back closes the materials, the second the quest menu under them.
    for (const bool staysOpen : {true, false}) {
        Back();
        EXPECT_EQ(NormalQuestManager::Instance().IsOpened(), staysOpen);
    }
}

class HardQuestJourney : public QuestJourney {
protected:
    /// The floor prizes are 1 and 10 quartz, at floors 2 and 4, and every run drops a ticket.
    void Begin(int stage = 305) {
        // Registered for each launch because tests restart the game, and before Begin enters the
        // battle. The default stage of 305 lies above the 300 at which the quest opens.
        AtEveryLaunch([] {
            UseConstant("HARD_QUEST_ADDTIONAL_DROP_RATE", 100);
            UseTable<ScoreRewardTableMaster>(
                "score_reward_table_id,score,reward_resource_table_id\n1,2,999001\n1,4,999002\n");
            AddRows<ResourceTableMaster>(
                "resource_table_id,resource_type,resource_type_arg,count\n"
                "999001,MATERIAL,3,1\n999002,MATERIAL,3,10\n");
        });
        // The qualified name is needed: this Begin hides the one of the base class, and a plain
        // call would recurse.
        QuestJourney::Begin(stage);
    }
    // Both floors are included, and below the top the player is left one higher: Climb(1, 3) ends
    // with the enemy of floor 4 alive. Each enemy takes a normal hit of exactly its remaining
    // health.
    void Climb(int firstFloor, int lastFloor) {
        Tap("#enter");
        for (int floor = firstFloor; floor <= lastFloor; ++floor) {
            WaitForStage(floor);
            Enemy().OnDamageHit(Enemy().GetCurrentHp(), EnemyManager::DAMAGE_FROM_TYPE::PLAYER_NORMAL);
        }
    }
    void RunOutOfTime(int onFloor) {
        // The last kill of Climb may still be changing floors, so the time must not be spent
        // before the new floor stands. 100 seconds exceed even the 67 that bonuses give in one
        // test below.
        WaitForStage(onFloor);
        SpendSeconds(100);
        Expect(Text("UI_DIALOG_HARD_QUEST_TIMEUP_TITLE"));
    }
    void LeaveByTheDamageList() {
        Expect(Text("UI_DAMAGE_RANKING_TITLE"));
        Back();
        WaitForHome();
    }
    static bool IsEnabled(const char* button) {
        return dynamic_cast<Widget&>(*World::Instance().FindByName(button)).IsInteractable();
    }
    static std::string Floor(int number) { return Text("UI_HARD_QUEST_CURRENT_FLOOR_NUM", number); }

    struct Pair {
        int stopped, spared;
    };
    /// Enters the month's quest with a deck of two, one servant that its move rule stops and one that it lets through.
    void EnterWithAMoveRule(int month, Pair deck, const char* shot = nullptr) {
        clock->SetLocal(DateTime(2031, month, 15));
        ServantManager::decks.InitCurrentDeckFrameNum();
        for (const int id : {deck.stopped, deck.spared}) ServantManager::AddServant(id);
        Begin();
        // Fills the deck from the servants added above, so it has to come after them and before
        // the quest is entered.
        ServantManager::Instance().ExecAutomaticKnitting({});
        OpenTile("quest_hard");
        if (shot) Shot(shot);
        Tap("#enter");
        // The 1 is the number of servants that cannot move; #2 goes in all the same.
        Answer(Text("UI_DIALOG_QUEST_CANT_MOVE_SERVANT_CONFIRM", 1), "#2");
        WaitForStage(1);
        Expect("#cant_move");
        const auto canMove = [](int id) {
            return StatusManager::Instance().IsCanServantMove(ServantMasterManager::Instance().Get(id));
        };
        EXPECT_FALSE(canMove(deck.stopped));
        EXPECT_TRUE(canMove(deck.spared));
    }
};
IN_BOTH_LANGUAGES(HardQuestJourney);

TEST_P(HardQuestJourney, FloorsPayMedalsEveryTimeAndPrizesOnce) {
    GameMoney::Set(150, crystals);
    Begin();
    OpenTile("quest_hard");
    EXPECT_FALSE(IsEnabled("reset"));
    Climb(1, 3);
    RunOutOfTime(4);
    Shot("hard_quest_result");
    Tap("#1");
    Shot("hard_quest_spoils", 1s);
    Answer(Text("UI_DIALOG_HARD_QUEST_REWARD_TITLE"));
    Answer(Text("UI_BUTTON_HARDQUEST_REWARD_TITLE"));
    LeaveByTheDamageList();
    // Three floors cleared give 3 medals; of the prizes only that of floor 2 is reached, 1 quartz;
    // and the run drops its ticket.
    EXPECT_EQ(std::tuple(Held(medal), Held(ticket), Held(quartz)), std::tuple(3, 1, 1));

    OpenTile("quest_hard");
    Shot("hard_quest_menu");
    Tap("#ranking");
    Expect("#own_row");
    // The score is the floor where the time ran out, not the 3 that were cleared.
    EXPECT_EQ(server.Requests("sendScore").back().fields.Text("score"), "4");
    Back();
    Tap("#reset");
    Answer(Text("UI_DIALOG_HARD_QUEST_FLOOR_RESET_BODY"));
    EXPECT_EQ(GameMoney::Get(crystals), 50);
    // The first reset took 100 of the 150 crystals; the next one costs twice that.
    EXPECT_EQ(HardQuestManager::GetCurrentFloorResetCost(june), 200);

    Climb(1, 2);
    RunOutOfTime(3);
    Tap("#1");
    Answer(Text("UI_DIALOG_HARD_QUEST_REWARD_TITLE"));
    LeaveByTheDamageList();
    // Two more medals make 5, but quartz stays at 1 because the reset does not bring back the
    // prize of floor 2.
    EXPECT_EQ(std::tuple(Held(medal), Held(quartz)), std::tuple(5, 1));
}

TEST_P(HardQuestJourney, ItsTileSaysFromWhichStageAPlayerMayEnter) {
    Begin(120);
    ExpectTileToTellItsOpeningStage("quest_hard", HardQuestManager::UnlockStage(), Text("UI_HARD_QUEST_ON_GOING"),
                                    "labo_hard_quest_locked");
}

TEST_P(HardQuestJourney, QuittingAtTheResultLosesNothing) {
    Begin();
    OpenTile("quest_hard");
    Climb(1, 4);
    RunOutOfTime(5);
    // Quits with the time-up dialog still unanswered, so the pay has to survive in the save.
    RestartIntoBattle();
    Answer(Text("UI_BUTTON_HARDQUEST_REWARD_TITLE"));
    // Four floors give 4 medals, and the prizes of floors 2 and 4 add up to 1 + 10 = 11 quartz.
    EXPECT_EQ(std::tuple(Held(medal), Held(ticket), Held(quartz)), std::tuple(4, 1, 11));
    OpenTile("quest_hard");
    Expect(Floor(5));
}

TEST_P(HardQuestJourney, ARunThatWasGivenUpCannotEndAgain) {
    Begin();
    OpenTile("quest_hard");
    Climb(1, 2);
    WaitForStage(3);
    Tap("#exit");
    Answer(Text("DIALOG_DUNGEON_EXIT_BODY"), "#2");
    WaitUntil([] { return !QuestManager::IsDuringQuest(); });
    // Longer than the time limit, so a timer still running from the abandoned quest would fire
    // here.
    SpendSeconds(100);
    EXPECT_TRUE(StageManager::IsExistEnemy()) << "the fight left behind in the descent";
    // Reports both endings late, by hand. Neither may open a dialog or pay, since the run was
    // already given up.
    QuestManager::Instance().OnQuestClear();
    QuestManager::Instance().OnQuestFailure();
    EXPECT_FALSE(Sees("#1"));
    WaitForHome();
    EXPECT_EQ(std::tuple(Held(medal), Held(ticket), HardQuestManager::GetCurrentFloor(june)), std::tuple(0, 0, 0));
}

TEST_P(HardQuestJourney, TheFadeTakesASecondTapAndTheBackKey) {
    Begin();
    OpenTile("quest_hard");
    Tap("#enter");
    // Were the fade to let it through, a second Enter would spend a second life.
    Wait(0.1s);
    EXPECT_FALSE(CanTap("#enter"));
    Back();
    EXPECT_TRUE(HardQuestManager::Instance().IsOpened());
    WaitUntil([] { return QuestManager::IsDuringQuest(); });
    EXPECT_EQ(HardQuestManager::Life().Current(), 2);
}

TEST_P(HardQuestJourney, TicketsBuyAChampionDraw) {
    MaterialManager::AddMaterial(ticket, 6);
    Begin();
    OpenTile("quest_hard");
    Tap("#champion_gacha");
    Tap("#gacha_41/draw_0");
    Tap(Text("UI_BUTTON_OK"));
    Expect("#skip");
    EXPECT_EQ(Held(ticket), 1);
}

TEST_P(HardQuestJourney, DecembersRankPaysOnceInJanuaryAndNextYearStartsAfresh) {
    clock->SetLocal(DateTime(2030, 12, 31, 12));
    // With 99 floors behind it the run starts on floor 100, the last, and a single kill clears the
    // quest.
    HardQuestManager::SetCurrentFloor(december, 99);
    Begin();
    OpenTile("quest_hard");
    Tap("#date_effects");
    Shot("hard_quest_schedule");
    Back();
    Shot("hard_quest_december");
    Climb(100, 100);
    Answer(Text("UI_DIALOG_HARD_QUEST_CLEAR_TITLE"));
    Expect(Text("UI_HARD_QUEST_ALL_FLOOR_CLEAR"));
    // The rank paid in January rests on this score, so the request must have gone out before the
    // restart.
    WaitUntil([this] { return !server.Requests("sendScore").empty(); });

    // Closed, but still listed. An answer that cannot be used settles nothing.
    GameMoney::Set(500, crystals);
    server.AnswerWith("getRankList", "{}");
    RestartIntoBattle(7h);
    Answer(Text("UI_BUTTON_HARDQUEST_REWARD_TITLE"));
    OpenTile("quest_hard");
    WaitUntil([this] { return CanTap("#ranking"); });
    Shot("hard_quest_closed");
    EXPECT_FALSE(Sees("#enter") || IsEnabled("reset"));

    // The scene's own check is still waiting for its answer when a second one begins: that one must not pay again.
    server.Mend();
    const std::size_t unusable = server.Requests("getRankList").size();
    RestartIntoBattle(24h);
    HardQuestManager::Instance().CheckHardQuestReward();
    Expect(Text("UI_DIALOG_HARD_QUEST_RANKING_RESULT_BODY", Text("QUEST_NAME_112"), 1));
    Shot("hard_quest_rank");
    Tap("#1");
    Answer(Text("UI_HARD_QUEST_RANKING_REWARD_TITLE"));
    const BigInt paid = GameMoney::Get(crystals);
    EXPECT_GT(paid, 500);
    const std::size_t asked = server.Requests("getRankList").size();
    // One more request for two checks: the second must neither ask nor pay again.
    EXPECT_EQ(asked, unusable + 1);
    Wait(1s);
    EXPECT_FALSE(Sees(Text("UI_DIALOG_HARD_QUEST_RANKING_RESULT_TITLE")));

    // From 1 January this leads to 7 December 2031, when the December quest is open again; its
    // floors and its rewarded floor have to start from nothing.
    RestartIntoBattle(24h * 340);
    OpenTile("quest_hard");
    Expect(Floor(1));
    EXPECT_EQ(server.Requests("getRankList").size(), asked);
    EXPECT_EQ(GameMoney::Get(crystals), paid);
    EXPECT_EQ(HardQuestManager::GetScoreRewardedFloor(december), 0);
}

TEST_P(HardQuestJourney, APlayerWhoNeverScoredIsOutOfRank) {
    // The player's own entry, without any rank.
    server.AnswerWith("getRankList", R"({"rank_list": [], "self_data": {"user_data": {"account_type": 0}}})");
    // Leaves May's quest as entered but not settled, which makes the start of the battle ask for
    // its rank.
    HardQuestManager::SetLastEnterQuestId(june - 1);
    EnterBattle();
    Answer(Text("UI_DIALOG_HARD_QUEST_RANKING_OUT_RANK_BODY"));
    EXPECT_TRUE(HardQuestManager::GetLastEnterQuestIds().empty());
}

TEST_P(HardQuestJourney, TheOutOfRankNoteWaitsForTheDialogThatOpenedFirst) {
    server.AnswerWith("getRankList", R"({"rank_list": [], "self_data": {"user_data": {"account_type": 0}}})");
    AtEveryLaunch([] { UserBasicData::Instance().SetEnableTutorialGacha(true); });
    HardQuestManager::SetLastEnterQuestId(june - 1);
    StartAt(143);
    EnterBattle();
    const std::string offer = Text("UI_TUTORIAL_GACHA_DIALOG");
    const std::string outOfRank = Text("UI_DIALOG_HARD_QUEST_RANKING_OUT_RANK_BODY");
    Expect(offer);
    // Without a request sent and time for its answer, the note could be missing for the wrong
    // reason.
    WaitUntil([this] { return !server.Requests("getRankList").empty(); });
    Wait(2s); // long enough for the server's answer
    Shot("hard_quest_out_of_rank_waits");
    EXPECT_FALSE(Sees(outOfRank)) << "the note opens over the offer";
    Tap(Text("UI_BUTTON_OK"));
    Expect(outOfRank);
    Shot("hard_quest_out_of_rank_after");
    EXPECT_FALSE(Sees(offer));
    Tap("#1");
    EXPECT_TRUE(HardQuestManager::GetLastEnterQuestIds().empty());
}

TEST_P(HardQuestJourney, ItsStoryWaitsForTheRankAndThenLeadsBackToTheMenu) {
    Begin();
    // Marks June's story as unseen, so opening the menu has both a rank to report and a story to
    // start.
    GlobalSaveDataManager::SetStoryFlag(QuestMasterManager::Instance().Get(june).special_story_id, false);
    HardQuestManager::SetLastEnterQuestId(june - 1);
    OpenTile("quest_hard");
    Wait(2s);
    Answer(Text("UI_DIALOG_HARD_QUEST_RANKING_OUT_RANK_BODY"));
    WaitForScene("story");
    StoryFlow::Instance().OnStoryEnd();
    WaitForScene("stage");
    Wait(2s);
    EXPECT_TRUE(CanTap("#enter"));
}

TEST_P(HardQuestJourney, LivesDoubleInPriceAndAChangeOfEffectsIsPointedOut) {
    clock->SetLocal(DateTime(2030, 12, 7, 23, 30));
    GameMoney::Set(30, crystals);
    Begin();
    // The first life costs 10 and the second 20: 30 crystals become 20, then 0.
    for (const int left : {20, 0}) {
        HardQuestManager::UseLife(3);
        HardQuestManager::Instance().ShowMenuPanel();
        Tap(Text("UI_BUTTON_HARD_QUEST_LIFE_RECOVER"));
        Answer(Text("UI_DIALOG_HARD_QUEST_LIFE_RCOVER_BODY"));
        EXPECT_EQ(GameMoney::Get(crystals), left);
    }
    Wait(1s);
    // Half an hour before midnight plus one hour falls on the next day, whose effects differ. The
    // first Enter then only shows the note, and the second one starts the run.
    MoveClock(1h);
    Tap("#enter");
    Answer(Text("UI_DIALOG_QUEST_DATE_EFFECT_CHANGE"));
    Tap("#enter");
    WaitUntil(QuestManager::IsDuringQuest);
}

TEST_P(HardQuestJourney, ALifeForTheLastMinutesComesWithAWarning) {
    clock->SetLocal(QuestMasterManager::Instance().GetEndDateTimeFromQuestId(june).AddMinutes(-3));
    GameMoney::Set(10, crystals);
    HardQuestManager::UseLife(3);
    Begin();
    OpenTile("quest_hard");
    Tap("#enter");
    Answer(Text("UI_DIALOG_WARNING_EVENT_LIFE_RECOVER"));
    Answer(Text("UI_DIALOG_HARD_QUEST_LIFE_RCOVER_BODY"));
    // Bought but not yet spent: the purchase does not start the run.
    EXPECT_EQ(HardQuestManager::Life().Current(), 1);
}

TEST_P(HardQuestJourney, ARunTakesItsEffectsAndEveryBonusToItsTime) {
    clock->SetLocal(DateTime(2030, 7, 15));
    AtEveryLaunch([] {
        AddRows<EffectMaster>("effect_id,effect_type,effect_arg_base,open_lv\n29106,HARD_QUEST_TIME_ADD,7,1\n");
    });
    OmamoriManager::IncrementOmamoriLv(6);
    for (int id = 1; id <= 3; ++id) ServantManager::AddServant(id);
    HardQuestManager::SetCurrentFloor(july, 49);
    Begin();
    OpenTile("quest_hard");
    Tap("#enter");
    Expect(Text("UI_INTRO_TIME_LIMIT", 67));
    EXPECT_FALSE(World::Instance().FindAll<Servant>().empty()) << "the deck is empty, but the shuffle deals servants";
    WaitForStage(50);
    Shot("hard_quest_keeper", 1s);
}

TEST_P(HardQuestJourney, ItsMoveRuleIsWarnedOfAndThenStopsThoseItNames) {
    EnterWithAMoveRule(1, {.stopped = 6, .spared = 7}); // water servants cannot attack
}

// Servant 6 is stopped in this test and its two neighbours, while the spared one changes with the
// trait that the month's rule looks at.
TEST_P(HardQuestJourney, ARarityRuleStopsTheServantsBelowIt) {
    EnterWithAMoveRule(2, {.stopped = 6, .spared = 3}); // only three stars and up
}

TEST_P(HardQuestJourney, ARuleThatLetsOneKindAttackStopsAllOthers) {
    EnterWithAMoveRule(10, {.stopped = 6, .spared = 8}, "hard_quest_move_rule"); // only spirits
}

TEST_P(HardQuestJourney, TheBackKeyClosesEachOfTheMenusScreensInTurn) {
    MaterialManager::AddMaterial(ticket, 5);
    // Calls the base Begin: stage 55 is below 300, so Enter is disabled, yet the rest of the menu
    // has to work.
    QuestJourney::Begin(55);
    OpenTile("quest_hard");
    Expect(Text("UI_BUTTON_HARD_QUEST_CANT_ENTER_STAGE", 300));
    EXPECT_FALSE(IsEnabled("enter"));
    Tap("#help");
    Shot("hard_quest_help");
    Tap("#close");
    for (const std::string button :
         {"charms", "champion_gacha", "ranking_rewards", "score_rewards", "board", "last_ranking", "last_board"}) {
        Tap("#" + button);
        // #ranking belongs to the menu itself, so it can be tapped only while no screen lies over
        // it.
        WaitUntil([this] { return !CanTap("#ranking") && CanTap("#close"); });
        Shot("hard_quest_" + button);
        Back();
        ASSERT_TRUE(CanTap("#ranking")) << button;
    }
    Back();
    EXPECT_FALSE(HardQuestManager::Instance().IsOpened());
}

TEST_P(HardQuestJourney, TheNewsLeadsToTheMenuWhichIsEmptyOnALeapDay) {
    Begin();
    NewsManager::Instance().ShowConfigNews();
    Tap("#HARD_QUEST_106");
    Expect("#enter");
    clock->SetLocal(DateTime(2032, 2, 29, 12));
    // Gives the open menu time to notice the new date.
    SpendSeconds(1);
    Expect(Text("UI_HARD_QUEST_NOTHING"));
    Shot("hard_quest_none");
    Back();
    EXPECT_FALSE(HardQuestManager::Instance().IsOpened());
}

} // namespace
