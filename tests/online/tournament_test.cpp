/*
 * Tests the rules of a tournament: how a bracket moves winners on, how magic recovers, which round
 * is on, and how the bonuses that raise a score are worked out. The bracket test stands alone; the
 * others share a fixture with one tournament, id 7, whose record holds the round schedule, the
 * chosen magus, the scores and the boosters. They change that record or move the clock, then read
 * the results back.
 */
#include <gmock/gmock.h>

#include "battle/status/effect_master.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/material/material_manager.h"
#include "foundation/save/save_wrapper.h"
#include "online/tournament/tournament_bonus.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_manager.h"
#include "online/tournament/tournament_master.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;

TEST(TournamentBracket, OnlyAFixedResultMovesWinnersOnAndItThenStands) {
    Bracket bracket;
    bracket.Setup(3);
    // The first round pairs 1-2, 3-4, 5-6 and 7-8. Player 1 wins 5 to 3, the tie at 2 goes to the
    // first of the pair, "1e9" does not count as a number so 6 wins, and 7 moves on without any
    // score. Player 99 is not in the bracket and changes nothing.
    const std::vector<RoundStatus> scores{{1, "5"}, {2, "3"}, {3, "2"}, {4, "2"}, {5, "1e9"}, {6, "9000"}, {99, "1"}};
    bracket.SetScore(1, scores, false);
    EXPECT_EQ(bracket.GetMatch(1, 3)->GetScoreString(6), "9,000");
    EXPECT_THAT(bracket.GetPlayersInRound(2), ElementsAre());
    EXPECT_EQ(bracket.GetLatestRoundId(), 1);

    bracket.SetScore(1, scores, true);
    bracket.SetScore(1, {{2, "100"}}, true);
    EXPECT_THAT(bracket.GetPlayersInRound(2), ElementsAre(1, 3, 6, 7));

    bracket.SetScore(2, {{3, "1"}}, true);
    bracket.SetScore(3, {{6, "1"}}, false);
    EXPECT_EQ(bracket.GetChampion(), Bracket::undecided);
    bracket.SetScore(3, {{6, "1"}}, true);
    EXPECT_THAT(bracket.GetPlayersInRound(3), ElementsAre(3, 6));
    EXPECT_EQ(bracket.GetChampion(), 6);
}

class TournamentRules : public RulesFixture {
protected:
    static constexpr int day = 24 * 3600;
    static constexpr std::int64_t oneDay = day;

    TournamentRules() {
        UseRow();
        Records().SetRoundSchedule(7, {{start, start + oneDay},
                                       {start + 2 * oneDay, start + 3 * oneDay},
                                       {start + 4 * oneDay, start + 5 * oneDay}});
    }
    static void UseRow() {
        UseTable<TournamentMaster>(
            "id,date_from,date_to,time_bonus,inferiority_bonus,magic_bonus,booster_bonus\n"
            "7,06/15 00:00,06/22 00:00,24,48,5,10");
    }
    static TournamentDataManager& Records() { return TournamentDataManager::Instance(); }
    static const TournamentData& Data() { return Records().GetTournamentData(7); }

    const std::int64_t start = UnixNow();
};

TEST_F(TournamentRules, SpendingMagicKeepsTheProgressTowardsTheNextPoint) {
    const auto magic = [] { return std::pair(Records().GetCurrentPower(7, 1), Records().GetTimeToRecover(7, 1)); };
    EXPECT_EQ(magic(), std::pair(5, 0));
    Records().ConsumePowerAndBooster(7, 1, 1, 0);
    clock.Advance(200s);
    Records().ConsumePowerAndBooster(7, 1, 1, 0);
    // A point takes 600 seconds. 200 have passed since the first was spent, so 400 remain; the
    // second spending does not restart the count.
    EXPECT_EQ(magic(), std::pair(3, 400));
    clock.Advance(500s);
    // 500 seconds bring the fourth point and 100 seconds of the next, so spending all four leaves
    // 0 points and 500 seconds to wait.
    Records().ConsumePowerAndBooster(7, 1, 4, 0);
    Restart();
    EXPECT_EQ(magic(), std::pair(0, 500));
    clock.Advance(-5h);
    EXPECT_EQ(magic().first, 0);
    EXPECT_EQ(Records().GetCurrentPower(7, 2), 5);
    EXPECT_EQ(TournamentManager::CalculateRecoveryCost(2), 40);
    EXPECT_EQ(TournamentManager::CalculateRecoveryCost(70), std::numeric_limits<int>::max());
}

TEST_F(TournamentRules, ARoundIncludesBothEndsAndABadScheduleIsIgnored) {
    // Two rounds instead of three, then a round without an end: both leave the fixture's schedule
    // in force.
    Records().SetRoundSchedule(7, {{1, 2}, {3, 4}});
    Records().SetRoundSchedule(7, {{1, 2}, {3}, {5, 6}});
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {day, 1}, {day + 1, 0}, {5 * day, 3}, {5 * day + 1, 0}};
    for (const auto& [offset, round] : cases) EXPECT_EQ(Data().GetCurrentRoundId(start + offset), round) << offset;
}

TEST_F(TournamentRules, BonusesMultiplyAndTheSideThatTrailsGainsFaster) {
    Records().SetRoundMagus(7, 1, 2);
    const TournamentBonus bonus(*TournamentMasterManager::Instance().GetById(7), Data(), 1);
    // Magic 3 gives 1 + 2 × 5% and two boosters give 1 + 2 × 10%, so 1.10 × 1.20 = 1.32.
    EXPECT_FLOAT_EQ(bonus.Multiplier(3, 2), 1.32f);
    clock.Advance(12.9h);
    // Whole hours count: 12 of 24 at a bonus of 48 give 24 while the magus does not lead. Once it
    // is ahead the bonus is 24, which gives 12.
    EXPECT_EQ(bonus.CalculateTimeBonus(), 24);
    Records().SetRoundStatus(7, 1, {{2, "1"}});
    EXPECT_EQ(bonus.CalculateTimeBonus(), 12);
    EXPECT_EQ(TournamentBonus::Score(25'000'000, 1.5f), 375'000);
    // As a float, 1.05 lies just below its decimal value, so 10,000 × 1.05 / 100 comes to a little
    // under 105 and is cut to 104.
    EXPECT_EQ(TournamentBonus::Score(10'000, bonus.CalculateMagicBonusRate(2)), 104);
}

TEST_F(TournamentRules, TheLeaderAndTheFavouritesGiveABonusFromTheDeck) {
    UseTable<TournamentBlockMaster>("id,servant_id,block_id\n0,5,2");
    UseTable<EffectMaster>(
        "effect_id,effect_type,effect_arg_base,effect_condition_type,effect_condition_type_arg\n"
        "0,TOURNAMENT_MATCH_BONUS,50,,\n"
        "0,TOURNAMENT_SERVANT_BONUS,10,servant,11\n"
        "0,TOURNAMENT_SERVANT_BONUS,20,servant,19\n"
        "0,PLAYER_NORMAL_DAMAGE_ADD,300,servant,11");
    Records().SetRoundMagus(7, 1, 2);
    const TournamentBonus bonus(*TournamentMasterManager::Instance().GetById(7), Data(), 1);
    DeckDataManager::SetDeckMaxFrameNum("SERVANT_DECK_1", 2);
    DeckDataManager::SetFrameSetId("SERVANT_DECK_1", 0, 11);
    EXPECT_EQ(bonus.CalculateServantBonus(), 10);
    DeckDataManager::SetFrameSetId("SERVANT_DECK_1", 1, 5);
    // Servant 5 belongs to block 2, the number of the chosen magus, and adds 50 to the 10 of
    // servant 11. Servant 19 is not in the deck, and the damage effect is of another type.
    EXPECT_EQ(bonus.CalculateServantBonus(), 60);
}

TEST_F(TournamentRules, BoostersNeedAnOpenTournamentAndADamagedRecordStartsAnew) {
    MaterialManager::AddMaterial(MaterialManager::MATRIAL_BOOSTER_ID, 3);
    clock.Advance(7 * 24h);
    // The tournament ended at 06/22 00:00, so these three are not added to its count.
    MaterialManager::AddMaterial(MaterialManager::MATRIAL_BOOSTER_ID, 3);
    EXPECT_EQ(Records().GetBoosterCount(7), 3);

    SaveWrapper::SetBytes(TournamentDataManager::GetSaveName(7), "rubbish");
    // Drops the instance in memory, so that the next access has to read the damaged bytes.
    TournamentDataManager::Destroy();
    EXPECT_EQ(Records().GetBoosterCount(7), 0);
    EXPECT_EQ(Data().GetBracket().GetPlayersInRound(1).size(), 8u);
}

} // namespace
