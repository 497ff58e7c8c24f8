/*
 * Tests the bounty hunts: when events are open, what an entry drawn for the player may hold, how
 * the list of entries renews itself, and what a loss, a win or the team's score brings. The
 * fixture installs small rank tables, so hit points, scores and rank gains can be worked out by
 * hand. The tests on fights draw an entry, fix its random parts, add it to the saved list, hand it
 * to the hunt and read back the list, the rank or the goods.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/reminders/notification_channel_data.h"
#include "collection/material/material_manager.h"
#include "foundation/resources/resource_kind.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/bounty/bounty_hunt.h"
#include "quests/score_reward/score_reward_table_master.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using Hunt = BountyHunt;

class BountyRules : public RulesFixture {
protected:
    BountyRules() {
        // Group 1 ends at rank 12, the highest rank a hunt may reach here; the rank 40 of group 2
        // must not raise that limit.
        UseTable<BountyRankMaster>(
            "group_id,hp,rank,base_point\n1,1000,0,10\n1,2000,1,15\n1,4000,5,20\n1,9000,12,30\n"
            "2,1,40,1");
        UseTable<BountyRankUpMaster>("group_id,battle_sec,up_rank\n1,60,3\n1,120,2\n1,300,1");
    }

    static const BountyMasterManager& Events() { return BountyMasterManager::Instance(); }
    static const BountyMaster& June() { return Events().Get(6); }
    static UserBountyData Draw() { return Hunt::GetNewUserBountyData(June(), Clock::Instance().Now()); }
    /// Lists an enemy of that rank.
    static BountyUserMasterData Wanted(int rank, std::vector<ResourceData> rewards = {}) {
        // Starts from a real draw and fixes the parts that vary. The new entry must land at the
        // end of the list, since Latest reads the last one.
        UserBountyData entry = Draw();
        entry.rank = rank;
        entry.enemy_id = 1;
        entry.reward_list = std::move(rewards);
        Hunt::AddNewData(entry);
        return Latest();
    }
    static BountyUserMasterData Latest() { return Hunt::GetUserMasterDataList().back(); }
    void GoTo(DateTime local) { clock.Advance(local - Clock::Instance().Now()); }
};

TEST_F(BountyRules, AHuntIsNeverMoreThanTwoDaysAway) {
    for (const Seconds zone : {Seconds(-12h), Seconds(9h), Seconds(14h)}) {
        clock.SetZone(zone);
        // Two New Years and the leap year between them are walked in three-hour steps. The start
        // counts as open, so the first gap is measured from there.
        DateTime lastOpen(2031, 12, 20);
        for (DateTime time = lastOpen; time < DateTime(2033, 1, 10); time += 3h) {
            clock.SetLocal(time);
            if (!Events().GetAvailableDateList().empty()) lastOpen = time;
            ASSERT_LT(time - lastOpen, 48h) << time << " in zone " << zone.count() / 3600;
        }
    }
}

TEST_F(BountyRules, TheLastEventMayBeLastYears) {
    EXPECT_EQ(Events().GetLastBountyMaster().bounty_id, 5);
    GoTo({2031, 1, 1, 6});
    EXPECT_EQ(Events().GetLastBountyMaster().bounty_id, 12);
}

TEST_F(BountyRules, RemindersComeADayBeforeTheEndAndAtTheNextFiveStarts) {
    GoTo({2030, 6, 28, 18});
    ASSERT_EQ(Events().GetBountyEndNotifactionList().size(), 1u);
    // The reminder falls at 18:00 on 29 June, 86,400 seconds ahead. An hour after that moment,
    // below, it is no longer listed.
    EXPECT_EQ(Events().GetBountyEndNotifactionList()[0].ScheduledTimeSec, 86'400);
    EXPECT_EQ(Events().GetBountyStartNotifactionList().size(), 5u);
    GoTo({2030, 6, 29, 19});
    EXPECT_TRUE(Events().GetBountyEndNotifactionList().empty());
}

TEST_F(BountyRules, AnHourlyKindIsAboutOnlyInItsHours) {
    UseTable<BountyEnemyMaster>(
        "group_id,enemy_id,rank_min,hour_from,hour_to,hour_message_key\n"
        "1,1,0,0,0,ALWAYS\n1,2,3,24,48,DAY_TWO");
    const auto notices = [](int rank, int hour) {
        return BountyEnemyMasterManager::Instance().GetHourEnemyNoticeKeyListFromRankAndPassedHour(1, rank, hour);
    };
    // The hour in hour_from counts and the one in hour_to does not, so 24 to 47 are in. The ALWAYS
    // row, with hours 0 to 0, gives no notice, and rank 2 further down is below the rank_min of 3.
    for (const int hour : {24, 47}) EXPECT_THAT(notices(3, hour), ElementsAre("DAY_TWO"));
    for (const int hour : {23, 48}) EXPECT_TRUE(notices(3, hour).empty());
    EXPECT_TRUE(notices(2, 30).empty());
}

TEST_F(BountyRules, DrawsStayWithinTheRanksAndTheBossesMet) {
    UseConstant("BOUNTY_QUEST_RANK_RANDOM_OFFSET", 10);
    GlobalSaveDataManager::UpdateMaxStage(2505, 1);
    Hunt::SetCurrentRank(5);
    std::set<int> ranks;
    for (int i = 0; i < 500; ++i) {
        const UserBountyData entry = Draw();
        ranks.insert(entry.rank);
        ASSERT_FALSE(entry.reward_list.empty());
        if (entry.IsServant()) continue;
        ASSERT_EQ(entry.enemy_asset_type_arg % 10, 0);
        ASSERT_LE(entry.enemy_asset_type_arg, 2000);
    }
    // From rank 5 an offset of 10 would reach from -5 to 15; the ends are cut to 0 and 12.
    EXPECT_THAT(ranks, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(BountyRules, ASubRewardOfTheSameKindJoinsTheMainOne) {
    UseTable<BountyEnemyMaster>(
        "group_id,enemy_id,main_reward_category_list,sub_reward_per,sub_reward_category_list,weight\n"
        "1,1,main,100,sub,1");
    UseTable<BountyRewardGroupMaster>(
        "group_id,category,rank_min,rank_max,resource_type,count\n"
        "1,main,0,10,CRYSTAL,100\n1,sub,0,10,CRYSTAL,50");
    ASSERT_EQ(Draw().reward_list.size(), 1u);
    EXPECT_EQ(Draw().reward_list[0].count, 150);
    Hunt::SetCurrentRank(10);
    // With the current rank at rank_max itself no reward row applies, and the draw returns an
    // empty list.
    EXPECT_TRUE(Draw().reward_list.empty());
}

TEST_F(BountyRules, TheListReplacesTheExpiredOnTheirOwnBeatAndTopsItselfUp) {
    const DateTime now = Clock::Instance().Now();
    for (const auto& [event, end] : {std::pair{6, now - 95min}, {6, now + 1min}, {5, now + 2min}}) {
        UserBountyData entry = Draw();
        entry.bounty_id = event;
        entry.end_date = end;
        Hunt::AddNewData(entry);
    }
    Hunt::UpdateCurrentBountyDataList(June());
    Restart();
    std::vector<DateTime> ends;
    for (const UserBountyData& entry : Hunt::GetBountySaveDataList()) ends.push_back(entry.end_date);
    // The expired entry moves on in steps of 30 minutes until its end lies ahead: -95, -65, -35,
    // -5, +25. The entry of event 5 is dropped, and a new one ending in 30 minutes brings the list
    // back to three.
    EXPECT_THAT(ends, ElementsAre(now + 1min, now + 25min, now + 30min));

    GoTo({2030, 7, 1});
    Hunt::UpdateCurrentBountyDataList(June());
    EXPECT_TRUE(Hunt::GetBountySaveDataList().empty());
}

TEST_F(BountyRules, WoundsAddUpAndNeverHeal) {
    // The second argument is the hit points left and the result is the new damage: 1000 to 800 is
    // 200, then 800 to 700 is 100. Leaving 1000 would heal the enemy, so it gives 0 and the 700
    // stays.
    EXPECT_EQ(Hunt::RecordLoss(Wanted(0), 800, 30), 200);
    EXPECT_EQ(Hunt::RecordLoss(Latest(), 700, 30), 100);
    EXPECT_EQ(Hunt::RecordLoss(Latest(), 1000, 30), 0);
    EXPECT_EQ(Latest().currentHp, 700);
}

TEST_F(BountyRules, OnlyAQuickFirstTryRaisesTheRank) {
    // A win lifts the player to the enemy's rank plus a gain for speed: 1 + 3 at 60 seconds, 1 + 2
    // just past it, 1 + 0 past 300. Rank 9 stays because 1 + 3 is lower, 12 + 3 is cut to 12, and
    // an earlier lost try leaves the rank alone.
    const struct {
        int own, enemy;
        float seconds;
        bool lostBefore;
        int expected;
    } cases[] = {{0, 1, 60, false, 4}, {0, 1, 60.2f, false, 3}, {0, 1, 301, false, 1},
                 {0, 1, 1, true, 0},   {9, 1, 1, false, 9},     {9, 12, 1, false, 12}};
    for (const auto& test : cases) {
        Hunt::SetCurrentRank(test.own);
        BountyUserMasterData enemy = Wanted(test.enemy);
        enemy.userData.battle_sec = test.lostBefore ? 30 : 0;
        Hunt::RecordWin(enemy, test.seconds);
        EXPECT_EQ(Hunt::GetCurrentRank(), test.expected) << test.enemy << " in " << test.seconds;
    }
}

TEST_F(BountyRules, AWinPaysEveryKindOfReward) {
    const BountyUserMasterData enemy = Wanted(1, {{"material", 55, 3}, {"GOD_JUICE", 0, 2}});
    Hunt::RecordWin(enemy, 10);
    EXPECT_EQ(MaterialManager::GetMaterialNum(55), 3);
    EXPECT_EQ(ResourceKind::Of("GOD_JUICE", 0).held(), 2);
    EXPECT_EQ(Hunt::GetCurrentScore(6), 15);
    EXPECT_FALSE(Hunt::IsExistUserData(enemy.userData));
}

TEST_F(BountyRules, TeamRewardsArePaidOnceAndOnlyToThoseWhoFought) {
    UseTable<ScoreRewardTableMaster>(
        "score_reward_table_id,score,reward_resource_table_id\n"
        "900,1000,1\n900,2000,1\n900,3000,1");
    UseTable<ResourceTableMaster>("resource_table_id,resource_type,resource_type_arg,count\n1,MATERIAL,55,1");
    const auto heldAfter = [](int teamScore) {
        Hunt::PayTeamScoreRewards(June(), teamScore, false);
        return MaterialManager::GetMaterialNum(55);
    };
    // While too few enemies are defeated nothing is paid, yet nothing is lost: at the needed count
    // the rows for 1000 and 2000 both pay. Later calls pay only the rows newly reached.
    for (int i = 0; i < June().team_score_reward_get_under_defeat_num; ++i) {
        EXPECT_EQ(heldAfter(2500), 0);
        Hunt::IncrementEnemyDefeatCount(6);
    }
    EXPECT_EQ(heldAfter(2500), 2);
    EXPECT_EQ(heldAfter(2999), 2);
    EXPECT_EQ(heldAfter(3000), 3);
}

} // namespace
