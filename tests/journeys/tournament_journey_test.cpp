/*
 * Follows a tournament from the draw through its rounds to the champion, mostly by moving the
 * clock to dates read from the tournament's own data. A usual test begins in a battle, joins a
 * block, sends a winning score straight to the server, and then lets a round end to see what is
 * paid. Rewards are judged by the dialogs shown, the crystal balance and a received flag on the
 * round. Time passes either in the running game or across a restart, and the difference matters: a
 * restart shows what was saved, while a running game shows what it notices by itself.
 */
#include "collection/material/material_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "foundation/master/string_master.h"
#include "foundation/wallet/game_money.h"
#include "online/ranking/ranking_manager.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_manager.h"
#include "online/tournament/tournament_master.h"
#include "support/battle_journey.h"
#include "support/shortcuts.h"

namespace {

/// It opens at the midnight after the journey's clock starts.
constexpr int june = 12;
// The block joined throughout. Scores are sent and read for it, so it is also the one that must go
// through to the second round.
constexpr int ownBlock = 2;

class TournamentJourney : public BattleJourney {
protected:
    static TournamentDataManager& Records() { return TournamentDataManager::Instance(); }
    static const TournamentData& Data() { return Records().GetTournamentData(june); }
    static BigInt Crystals() { return GameMoney::Get(GameMoney::TYPE::IAP_ITEM); }

    // The clock moves before the battle is entered, so the delay decides the phase the panel opens
    // in: 13 hours lands in the draw, 20 hours in the first round.
    void Begin(Seconds later) {
        GlobalSaveDataManager::UpdateMaxStage(60);
        MoveClock(later);
        EnterBattle();
        OpenPanel();
    }

    void OpenPanel() {
        Tap("#LABO");
        Tap("#tournament");
    }

    // Lets the running game live through the time up to a given moment. The subtraction comes
    // before the cast because a float holds present-day Unix seconds only in steps of 128, while a
    // gap of a few days is exact.
    void ComeBackAt(std::int64_t unixSeconds) { SpendSeconds(static_cast<float>(unixSeconds - UnixNow())); }

    void Join() {
        Tap(fmt::format("#block_{}", ownBlock));
        Shot("tournament_join");
        Tap("#2");
        // The enter button shows that the join has gone through, so callers can use the block at
        // once.
        Expect("#enter");
    }

    /// Leaves things as a battle that wins round 1 would.
    void BeginAsWinner() {
        Begin(20h);
        Join();
        // The score below goes to the server without a battle, so the record of having entered has
        // to be made by hand.
        Records().SetLastEnterTournamentId(june);
        bool isSent = false;
        // Nine trillion, large enough to put the player and the block first. The callback writes
        // to a local variable, so the wait after it also keeps that variable alive until the
        // answer comes; a refused score leaves it false.
        RankingManager::SendRankingScore("TOURNAMENT", TournamentManager::GetTypeId(june, 1, ownBlock), "9000000000000",
                                         0, [&isSent](bool accepted) { isSent = accepted; });
        WaitUntil([&isSent] { return isSent; });
    }

    /// Each is a dialog's text, and is dismissed by the back key.
    void ReadThrough(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) {
            Expect(text);
            Wait(1s);
            Back();
        }
    }

    void ReadRoundReward() {
        // The order is part of the check: the result of the match, its reward, the player's own
        // place in the round, and the reward for that place.
        ReadThrough({"WIN", Text("UI_TOURNAMENT_ROUND_WIN_REWARD_TITLE"),
                     Text("UI_TOURNAMENT_ROUND_RANKING_RESULT_BODY", Text("UI_TOURNAMENT_ROUND_1"), 1),
                     Text("UI_TOURNAMENT_RANKING_REWARD_TITLE")});
    }

    void ReadFinalReward() {
        ReadThrough({Text("UI_TOURNAMENT_RANKING_RESULT_BODY", Text("TOURNAMENT_NAME_SUMMER"), 1),
                     Text("UI_TOURNAMENT_RANKING_REWARD_TITLE")});
    }

    static bool CanChoose(int block) {
        // The block has to exist already, since a missing one would be dereferenced as null.
        // Callers therefore wait for something on the panel first.
        return dynamic_cast<Widget&>(*World::Instance().FindByName(fmt::format("block_{}", block))).IsInteractable();
    }

    int CountChoices(int roundId) {
        Expect(Text("UI_TOURNAMENT_ROUND_ENTRY", roundId));
        int count = 0;
        // Each block that can be chosen adds one: all eight in the first round, and the four
        // winners in the second.
        for (int block = 1; block <= TournamentData::blockCount; ++block) count += CanChoose(block);
        return count;
    }
};
IN_BOTH_LANGUAGES(TournamentJourney);

TEST_P(TournamentJourney, FromTheDrawToAScoreForTheTeam) {
    Begin(13h);
    Expect("#block_1");
    Shot("tournament_draw");
    EXPECT_FALSE(CanChoose(1));
    EXPECT_FALSE(Sees("#champion"));

    // A minute into the round, clear of the boundary itself.
    ComeBackAt(Data()._firstRoundData._dateFrom + 60);
    EXPECT_EQ(CountChoices(1), 8);
    EXPECT_FALSE(Data().GetBracket().IsRoundFixed(1));
    Join();
    // The team may already have points on the server, so the battle is judged by how much this
    // figure grows.
    const std::int64_t teamScore = Data().GetOwnMatch(1).GetScore(ownBlock);

    // Without a booster in hand, the plus button for it below would have nothing to add.
    MaterialManager::AddMaterial(MaterialManager::MATRIAL_BOOSTER_ID, 1);
    Tap("#enter");
    for (const char* button : {"#magic_plus", "#booster_plus"}) Tap(button);
    Shot("tournament_prepare");
    Tap("#2");
    WaitUntil([] { return Records().IsDuringTournament(); });
    // Power recovers from the moment of entry, so the time is noted here and not after the battle.
    const std::int64_t entry = UnixNow();
    WaitForCountdown();
    // The figures are chosen to divide evenly: 25,000,000 gives 250,000 points, the magic makes it
    // 500,000 and the booster 750,000.
    Enemy().OnDamageHit(25'000'000, EnemyManager::DAMAGE_FROM_TYPE::PLAYER_NORMAL);
    Shot("tournament_battle");
    EXPECT_FALSE(CanTap("#LABO"));
    // Lets the battle's time run out, after which the result appears.
    SpendSeconds(30);
    Tap("#1");
    Expect("750000"); // a hundredth, doubled by the magic, and half as much again for the booster
    Shot("tournament_battle_result");
    Tap("#1");

    Tap("#LABO");
    Shot("tournament_labo");
    Tap("#tournament");
    Expect("#enter");
    Shot("tournament_round");
    EXPECT_EQ(Data().GetOwnMatch(1).GetScore(ownBlock), teamScore + 750'000);
    EXPECT_EQ(Records().GetBoosterCount(june), 0);
    EXPECT_EQ(Records().GetCurrentPower(june, 1), 3);
    // Ten minutes after entry one point of power has come back, taking it from 3 to 4.
    ComeBackAt(entry + 600);
    EXPECT_EQ(Records().GetCurrentPower(june, 1), 4);
}

TEST_P(TournamentJourney, ListsCloseByTheBackKeyAndMagicIsRefilled) {
    BeginAsWinner();
    for (const std::string name :
         {"matches", "round_ranking", "round_rewards", "ranking", "rewards", "board", "help"}) {
        Tap("#" + name);
        Wait(0.3s);
        Shot("tournament_" + name);
        // An open list must keep taps from reaching the panel beneath. The next turn's tap then
        // works only if the back key has closed the list.
        EXPECT_FALSE(CanTap("#enter")) << name;
        // Runs for the help alone, turning five times, so that the back key is tried from a later
        // page as well.
        for (int page = 1; name == "help" && page < 6; ++page) Tap("#next");
        Back();
    }

    // Uses up all five points of power, so entering offers a refill instead of a battle. Accepting
    // costs 10 of the crystals added here and restores the full five.
    Records().ConsumePowerAndBooster(june, 1, 5, 0);
    GameMoney::Add(25, GameMoney::TYPE::IAP_ITEM);
    const BigInt before = Crystals();
    Tap("#enter");
    Tap("#1");
    EXPECT_EQ(Crystals(), before - 10);
    EXPECT_EQ(Records().GetCurrentPower(june, 1), 5);
    Back();
    EXPECT_FALSE(TournamentManager::Instance().IsOpened());
}

TEST_P(TournamentJourney, EachRewardIsPaidOnce) {
    BeginAsWinner();
    const BigInt before = Crystals();
    const std::int64_t end = Data()._finalRoundData._dateTo;
    // Restarts at the very start of the second round, when the first round's reward falls due.
    RestartIntoBattle(Seconds(Data()._secondRoundData._dateFrom - UnixNow()));
    OpenPanel();
    Expect("WIN");
    Shot("tournament_round_result");
    ReadRoundReward();
    EXPECT_EQ(CountChoices(2), 4);
    EXPECT_TRUE(CanChoose(ownBlock));
    Shot("tournament_semifinals");
    const BigInt afterRound = Crystals();
    EXPECT_GT(afterRound, before);
    EXPECT_GT(Records().GetBoosterCount(june), 0);

    // The same moment after another restart: no reward dialog may come up, and the balance must
    // not move, so the payment has to be remembered in the save.
    RestartIntoBattle();
    OpenPanel();
    EXPECT_EQ(CountChoices(2), 4);
    EXPECT_EQ(Crystals(), afterRound);

    // Jumps past the remaining rounds without playing them. The final reward is still due, because
    // it goes by the overall ranking.
    RestartIntoBattle(Seconds(end + 60 - UnixNow()));
    OpenPanel();
    ReadFinalReward();
    Expect("#champion");
    const int champion = Data().GetBracket().GetChampion();
    // The champion is a block number, and its name is that of the servant the tournament's master
    // data gives to the block.
    Expect(Text("UI_TOURNAMENT_CHAMPION",
                StringMasterManager::GetServantName(
                    TournamentBlockMasterManager::Instance().GetByTournament(june, champion).servant_id)));
    Shot("tournament_champion");
    const BigInt afterAll = Crystals();
    EXPECT_GT(afterAll, afterRound);

    RestartIntoBattle();
    OpenPanel();
    Expect("#champion");
    EXPECT_EQ(Crystals(), afterAll);
}

TEST_P(TournamentJourney, ARewardFallsDueInTheBackgroundOfAGameThatNeverOpenedThePanel) {
    BeginAsWinner();
    // Starts the game afresh and leaves the panel closed, so the dialogs must come from the game
    // noticing the time during battle.
    RestartIntoBattle();
    ComeBackAt(Data()._secondRoundData._dateFrom + 60);
    ReadRoundReward();
    EXPECT_TRUE(Data()._firstRoundData._rewardReceived);
    EXPECT_FALSE(TournamentManager::Instance().IsOpened());
    OpenPanel();
    EXPECT_EQ(CountChoices(2), 4);
}

TEST_P(TournamentJourney, ARoundWithoutAScoreIsSettledWithNothingPaid) {
    Begin(20h);
    Join();
    Records().SetLastEnterTournamentId(june); // as a battle left before its end would
    Back();
    const BigInt before = Crystals();
    ComeBackAt(Data()._secondRoundData._dateFrom + 60);
    // The round is marked as settled even though nothing is paid; otherwise the game would go on
    // asking about it.
    WaitUntil([] { return Data()._firstRoundData._rewardReceived; });
    EXPECT_FALSE(Sees("WIN") || Sees("LOSE") || Sees(Text("UI_DIALOG_NETWORK_RETRY")));
    EXPECT_EQ(Crystals(), before);
    // The labo has stayed open since the panel was closed, so one tap is enough.
    Tap("#tournament");
    EXPECT_EQ(CountChoices(2), 4);
}

TEST_P(TournamentJourney, TwoGamesOnOneServerSeeEachOther) {
    // Set before the score is sent, so that the other game can find them beside it in the ranking.
    RankingManager::SetPlayerName("First");
    RankingManager::SetPlayerComment("Follow me");
    BeginAsWinner();
    Tap("#board");
    Tap("#stamps");
    Tap("#stamp_3");
    Tap("#send_stamp");
    Expect("#posted_stamp_3");

    SwitchToNewDevice();
    // The server and clock carry on from the first game, so a minute is enough to stay in the same
    // round.
    Begin(1min);
    Join();
    // Strictly more than the first player's score, as the block's total also includes points from
    // others.
    EXPECT_GT(Data().GetOwnMatch(1).GetScore(ownBlock), 9'000'000'000'000);
    Tap("#round_ranking");
    Expect("Follow me");
    Tap("#row_0");
    Expect(Text("UI_RANKING_DETAIL_TITLE"));
    Back();
    Tap("#own_row");
    Tap("#edit_title");
    // Closes the title editor, the player's own details and the ranking, in that order, so the
    // board can be reached.
    for (int dialog = 0; dialog < 3; ++dialog) Back();
    Tap("#board");
    Expect("#posted_stamp_3");
    EXPECT_TRUE(Sees("First"));
}

TEST_P(TournamentJourney, HostileTeamScoresAreHarmlessAndAFlaggedAccountIsPaidNothing) {
    BeginAsWinner();
    // The smallest and largest 64-bit values, an entry without a score, markup in place of a
    // number, and a number too long to fit. The largest must appear whole, with its separators.
    server.AnswerWith("ranking_getTeamRankList", R"([{"team_id": 1, "score": "-9223372036854775808"}, {"team_id": -1},
        {"team_id": 2, "score": "9223372036854775807"}, {"team_id": 3, "score": "<size=900>"},
        {"team_id": 4, "score": "99999999999999999999999"}])");
    Tap("#matches");
    Expect("9,223,372,036,854,775,807");
    Shot("tournament_hostile");
    Back();

    // First place would normally bring a reward, so the account type is what withholds it here.
    // The round is still marked as received, so it is not taken up again.
    server.AnswerWith("getRankListAndSelfRank",
                      R"({"self_data": {"rank_data": {"rank": 1}, "user_data": {"account_type": 1}}})");
    const BigInt before = Crystals();
    ComeBackAt(Data()._secondRoundData._dateFrom + 60);
    WaitUntil([] { return Data()._firstRoundData._rewardReceived; });
    EXPECT_FALSE(Sees("WIN"));
    EXPECT_EQ(Crystals(), before);
    EXPECT_EQ(Records().GetBoosterCount(june), 0);
}

TEST_P(TournamentJourney, AnUnusableAnswerLeavesARewardDueEvenUntilNextYear) {
    BeginAsWinner();
    Back();
    // Settling a round needs both answers, the team scores and the player's own rank. Spoiling
    // either one must bring up the retry dialog and leave the reward unclaimed.
    for (const char* endpoint : {"ranking_getTeamRankList", "ranking_getRankListAndSelfRank"}) {
        server.AnswerWith(endpoint, "<html>");
        ComeBackAt(Data()._secondRoundData._dateFrom + 60);
        ReadThrough({Text("UI_DIALOG_NETWORK_RETRY")});
        EXPECT_FALSE(Data()._firstRoundData._rewardReceived);
        server.Mend();
        SilencePopUps(server);
    }

    // The clock already stands in the second round, so 362 days on is the first round of the next
    // year's tournament. Both rewards from the old one must be paid before the new choices appear.
    RestartIntoBattle(362 * 24h);
    OpenPanel();
    ReadRoundReward();
    ReadFinalReward();
    EXPECT_EQ(CountChoices(1), 8);
    EXPECT_EQ(Data().Year(), 2031);
    EXPECT_GT(Records().GetBoosterCount(june), 0);
}

} // namespace
