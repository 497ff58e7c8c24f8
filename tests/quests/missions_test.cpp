/*
 * Tests how a reported game event reaches the things that count it: daily orders, event orders,
 * beginner missions, achievements and the play statistics. The tests install small tables, send
 * reports through LogManager::AddLog with a type, a count and sometimes arguments, and read the
 * counters back from the managers or the save. The clock is moved to check day turns, event dates
 * and the saving interval. Tables have to be in place before the managers that read them are
 * called, and the fixtures keep to that order.
 */
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/status/status_manager.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/user_servant_data.h"
#include "engine/core/text.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "quests/achievement/achieve_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/daily/daily_order_manager.h"
#include "quests/event/event_manager.h"
#include "quests/log/log_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

using enum ORDER_STATUS;
using testing::ElementsAre;
using Stat = PlayDataManager::LOG_TYPE;

// Takes one value out of each item, in order. std::invoke lets the field be a data member pointer
// or a lambda, and the decayed type makes the result hold copies, so it does not depend on the
// range afterwards.
template <class Range, class Field>
auto Each(const Range& range, Field field) {
    std::vector<std::decay_t<std::invoke_result_t<Field, const typename Range::value_type&>>> values;
    values.reserve(std::size(range));
    for (const auto& item : range) values.push_back(std::invoke(field, item));
    return values;
}

class DailyOrders : public RulesFixture {
protected:
    DailyOrders() {
        // Order 3 is inactive and order 6 is of rank 4, so neither may be dealt in these tests. At
        // first only orders 1 and 2 are, both of rank 1.
        UseTable<DailyOrderMaster>(
            "order_id,rank,order_type,order_count,is_active\n1,1,SERVANT_LVUP,3,1\n"
            "2,1,SKILL_USE,9,1\n3,1,SKILL_USE,9,0\n4,3,PRESTAGE,9,1\n"
            "5,2,PRESTAGE,9,1\n6,4,PRESTAGE,9,1");
        DailyOrderManager::Instance();
    }
    void UseSkillAt(DateTime time) {
        clock.SetLocal(time);
        LogManager::AddLog(LogManager::SKILL, 1);
    }
    static auto Active(int UserDailyOrderData::*field) { return Each(DailyOrderManager::ActiveOrders(), field); }
};

TEST_F(DailyOrders, TheDayTurnsAtFourAndOnlyClearedOrdersOutliveIt) {
    // The first report of the day deals the orders and already counts for them. Order 1 needs 3
    // and gets 5, so it is cleared and leaves the active ones; order 2 reaches 2 with the report
    // at 03:59, which still belongs to the 15th.
    UseSkillAt({2030, 6, 15, 10});
    LogManager::AddLog(LogManager::SERVANT_LVUP, 5);
    UseSkillAt({2030, 6, 16, 3, 59});
    EXPECT_THAT(Active(&UserDailyOrderData::count), ElementsAre(2));
    EXPECT_EQ(DailyOrderManager::GetTimeLimit(DailyOrderManager::ActiveOrders()[0]), DateTime(2030, 6, 16, 4));

    UseSkillAt({2030, 6, 16, 4});
    // The report at 04:00 deals the new orders first and then counts, hence the 1. The unfinished
    // order 2 is gone with its count of 2, while the cleared one keeps its 5.
    EXPECT_THAT(Active(&UserDailyOrderData::count), ElementsAre(0, 1));
    EXPECT_THAT(Active(&UserDailyOrderData::id), ElementsAre(3, 4));
    EXPECT_EQ(DailyOrderManager::GetTimeLimit(DailyOrderManager::ActiveOrders()[0]), DateTime(2030, 6, 17, 4));
    EXPECT_THAT(Each(DailyOrderManager::ClearedOrders(), &UserDailyOrderData::count), ElementsAre(5));
}

TEST_F(DailyOrders, ARankUpAddsTheNewRanksOnce) {
    UseSkillAt({2030, 6, 15, 10});
    EffectData rankThree;
    rankThree.effect_type = EffectType::DAILY_ORDER_RANK_SET;
    rankThree.effect_arg = 3;
    rankThree.is_open = true;
    StatusManager::Instance().AddEffect(StatusEffect::FROM_TYPE::VIP, 1, rankThree);
    DailyOrderManager::Instance().AddNewRankDailyOrder();
    DailyOrderManager::Instance().AddNewRankDailyOrder();
    EXPECT_THAT(Active(&UserDailyOrderData::order_id), ElementsAre(1, 2, 4, 5));
}

class EventOrders : public RulesFixture {
protected:
    static auto Counts() { return Each(EventManager::Instance().Orders(), &UserEventOrderData::count); }
    // Called at the start and again after each Restart, to install the tables and have the manager
    // take up the event that is on.
    static void Launch() {
        UseTable<EventMaster>("event_id,event_order_group_id,date_from,date_to\n1,1,06/01 00:00,07/01 00:00");
        UseTable<EventOrderMaster>(
            "group_id,order_id,order_type,order_type_arg,order_count\n"
            "1,1,DEFEAT_ENEMY,0,2\n1,2,DEFEAT_ENEMY_ASSET_GROUP_ID,7,9\n1,3,SKILL_USE_ID,4,9\n"
            "1,4,SERVANT_ATTACK_ATTRIBUTE,3,9\n1,5,SERVANT_ATTACK_BATTLE_TYPE,3,9\n"
            "1,6,CRYSTAL_USE,0,999");
        EventManager::Instance().UpdateCurrentEventMasterList();
    }
};

TEST_F(EventOrders, CountOnlyWhatTheirArgumentsAskAndStartAfreshNextYear) {
    Launch();
    LogManager::AddLog(LogManager::ENEMY_NORMAL, 1, {.enemyAssetGroupId = 7});
    LogManager::AddLog(LogManager::ENEMY_NORMAL, 1, {.enemyAssetGroupId = 1});
    LogManager::AddLog(LogManager::ENEMY_GOLD, 1, {.enemyAssetGroupId = 7});
    for (const int skillId : {4, 4, 5}) LogManager::AddLog(LogManager::SKILL, 1, {.skillId = skillId});
    ServantMaster master;
    master.attribute = 3;
    master.battle_type = 1;
    UserServantData servant;
    servant.masterData = &master;
    LogManager::AddLog(LogManager::SERVANT_ATTACK, 1, {.userServantData = &servant});
    for (const auto currency : {GameMoney::TYPE::IAP_ITEM, GameMoney::TYPE::MONEY}) {
        GameMoney::Set(500, currency);
        GameMoney::Use(300, currency);
    }

    Restart();
    Launch();
    // Order 1 stops at its target of 2 though three enemies fell. Order 2 hears the normal enemy
    // of group 7 but not the gold one. Skill 4 was used twice, attribute 3 fits, battle type 1 is
    // not the 3 asked for, and only one of the two currencies counts, so the last is 300 and not
    // 600.
    EXPECT_THAT(Counts(), ElementsAre(2, 1, 2, 1, 0, 300));
    EXPECT_EQ(EventManager::Instance().Orders()[0].Status(), CLEARED);

    // A year later the event comes back with the same id and dates, and last year's saved counts
    // must not carry over.
    clock.SetLocal({2031, 6, 15});
    Restart();
    Launch();
    EXPECT_THAT(Counts(), testing::Each(0));
}

TEST_F(EventOrders, AnEventIsNeverMoreThanTwoDaysAwayAndNoneIsCutShortByNewYear) {
    const EventMasterManager& events = EventMasterManager::Instance();
    for (const Seconds zone : {Seconds(-12h), Seconds(9h), Seconds(14h)}) {
        clock.SetZone(zone);
        Seconds gap{};
        for (DateTime time(2031, 12, 1); time < DateTime(2033, 1, 5); time += 6h) {
            clock.SetLocal(time);
            gap = events.GetAvailableEventList().empty() ? gap + 6h : 0s;
            ASSERT_LT(gap, 48h) << time;
        }
        // No event may be open in the year's last second, as one that was would run into New Year.
        clock.SetLocal({2032, 12, 31, 23, 59, 59});
        EXPECT_TRUE(events.GetAvailableEventList().empty());
    }
}

TEST_F(EventOrders, RemindersComeHalfADayBeforeTheEndAndForTheNextFiveStarts) {
    UseTable<EventMaster>(
        "title_key,date_from,date_to\nEVENT_TITLE_1,06/01 00:00,06/15 23:00\n"
        "EVENT_TITLE_1,06/01 00:00,06/16 01:00\nEVENT_TITLE_1,01/01 00:00,02/01 00:00\n"
        "EVENT_TITLE_1,12/01 12:00,12/02 00:00\nEVENT_TITLE_1,06/16 00:30,07/01 00:00\n"
        "EVENT_TITLE_1,06/16 12:00,07/01 00:00\nEVENT_TITLE_1,06/17 12:00,07/01 00:00\n"
        "EVENT_TITLE_1,06/18 12:00,07/01 00:00\nEVENT_TITLE_1,06/19 12:00,07/01 00:00");
    const auto hours = [](const NotificationChannelData& reminder) { return reminder.ScheduledTimeSec / 3600.0; };
    // The clock stands at noon on 15 June. Twelve hours before the end at 23:00 is already past,
    // and twelve before the end at 01:00 is 13:00, one hour ahead.
    EXPECT_THAT(Each(EventMasterManager::Instance().GetEventEndNotifactionList(), hours), ElementsAre(1));
    // The start at 00:30 is announced at 07:30, which is 19.5 hours ahead, and the other four at
    // their own noon. The December event would be the sixth and is left out.
    EXPECT_THAT(Each(EventMasterManager::Instance().GetEventStartNotifactionList(), hours),
                ElementsAre(19.5, 24, 48, 72, 96));
}

using MissionGoals = RulesFixture;

TEST_F(MissionGoals, BeginnersCountOnlyWhatTheOpenRankAsksButAchievementsCountOnWhileUnclaimed) {
    UseTable<BeginnerMissionMaster>("mission_id,rank,order_type,order_count\n1,1,BBS,1\n2,1,BBS,5\n3,2,GACHA_EXEC,10");
    UseTable<AchieveMaster>(
        "order_id,achieve_group_id,rank,order_type,order_count\n"
        "1,1,1,GACHA_EXEC,10\n2,1,2,GACHA_EXEC,50\n3,1,3,GACHA_EXEC,100");
    BeginnerMissionManager& beginner = BeginnerMissionManager::Instance();
    AchieveManager& achievements = AchieveManager::Instance();
    Pass(0.1s);
    LogManager::AddLog(LogManager::BBS, 1);
    LogManager::AddLog(LogManager::GACHA_EXEC, 12);
    LogManager::AddLog(LogManager::GACHA_EXEC, 48);
    // Both missions hear the same BBS report: 1 is enough for the first but not for the second,
    // which needs 5.
    EXPECT_THAT(Each(beginner.Goals(), &GoalCounter::Goal::status), ElementsAre(CLEARED, ACTIVE));
    EXPECT_EQ(beginner.Goals()[1].count, 1);

    // Marks both missions of rank 1 and the first achievement as claimed, straight in the save;
    // the update calls below then move on to what comes next.
    for (const char* key :
         {"BEGINNER_MISSION_STATE_SAVE_KEY1_1", "BEGINNER_MISSION_STATE_SAVE_KEY2_1", "ACHIEVE_STATE_SAVE_KEY1_1"}) {
        SaveWrapper::SetBool(key, true);
    }
    beginner.UpdateCurrentBeginnerMissionDataList();
    achievements.UpdateCurrentAchieveDataList();
    // Mission 3 was not open when the 60 GACHA_EXEC were reported, so it starts at 0.
    EXPECT_THAT(Each(beginner.Goals(), &GoalCounter::Goal::count), ElementsAre(0));
    EXPECT_THAT(Each(achievements.Goals(), &GoalCounter::Goal::id), ElementsAre(2));
    // The count went on past the first target of 10, so 12 + 48 stands at 60 when the second
    // achievement opens, and that one is cleared at once because it needs 50.
    EXPECT_EQ(achievements.Goals()[0].count, 60);
    EXPECT_EQ(achievements.Goals()[0].status, CLEARED);
}

/// Every report against a table of each kind of order: which counters it moves, told as "D" daily, "E" event, "B"
/// beginner, "A" achievement and "P" statistic, each with the kind it moves. Kinds that read a live figure of the game
/// (the best stage, the levels gained, the artifacts' bonus) take the report as a cue only, and are left out.
class GameEventHub : public RulesFixture {
protected:
    // Writes one row for each kind into each table before the managers are called. The target of
    // 1000 is far above what the reports add, so no order is cleared and drops out of the active
    // list. Each achievement kind gets a group of its own, because a group shows one achievement
    // at a time.
    GameEventHub() {
        std::string daily = "order_id,rank,order_type,order_count,is_active\n";
        for (const auto kind : EnumValues<DailyOrderType>()) daily += Row(kind, "1,{},1000,1");
        UseTable<DailyOrderMaster>(daily);
        std::string events = "order_id,group_id,order_type,order_type_arg,order_count\n";
        for (const auto kind : EnumValues<EventOrderType>()) events += Row(kind, "1,{},7,1000");
        UseTable<EventOrderMaster>(events);
        UseTable<EventMaster>("event_id,event_order_group_id,date_from,date_to\n1,1,06/01 00:00,07/01 00:00");
        std::string beginner = "mission_id,rank,order_type,order_count\n";
        for (const auto kind : EnumValues<BeginnerOrderType>()) beginner += Row(kind, "1,{},1000");
        UseTable<BeginnerMissionMaster>(beginner);
        std::string achievements = "order_id,achieve_group_id,rank,order_type,order_count\n";
        for (const auto kind : EnumValues<AchieveOrderType>()) {
            achievements += fmt::format("{0},{0},1,{1},1000\n", static_cast<int>(kind) + 1, EnumName(kind));
        }
        UseTable<AchieveMaster>(achievements);

        EventManager::Instance().UpdateCurrentEventMasterList();
        DailyOrderManager::Instance();
        BeginnerMissionManager::Instance();
        AchieveManager::Instance();
        Pass(0.1s);
        // Deals the day's orders.
        LogManager::AddLog(LogManager::SKILL, 0);
    }

    template <class Kind>
    static std::string Row(Kind kind, std::string_view rest) {
        // The row's id is the enum value plus one. For value 0 the daily pattern "1,{},1000,1"
        // gives "1,1,NAME,1000,1", with the kind's own name. The pattern arrives as a parameter,
        // so fmt takes it only through runtime.
        return fmt::format("{},", static_cast<int>(kind) + 1) + fmt::format(fmt::runtime(rest), EnumName(kind)) + "\n";
    }

    // Takes a snapshot of the counters by name. Daily and event orders are read from their
    // managers, beginner and achievement counts from the save, where one number is kept for each
    // kind.
    static std::map<std::string, int> Counters() {
        std::map<std::string, int> counters;
        for (const UserDailyOrderData& order : DailyOrderManager::ActiveOrders()) {
            counters["D " + std::string(EnumName(DailyOrderMasterManager::Instance().Get(order.order_id).order_type))] =
                order.count;
        }
        for (const UserEventOrderData& order : EventManager::Instance().Orders()) {
            const EventOrderMaster& row = EventOrderMasterManager::Instance().Get(order.group_id, order.order_id);
            counters["E " + std::string(EnumName(row.order_type))] = order.count;
        }
        for (const auto kind : EnumValues<BeginnerOrderType>()) {
            counters["B " + std::string(EnumName(kind))] =
                SaveWrapper::GetInt("BEGINNER_MISSION_COUNT_SAVE_KEY" + std::string(EnumName(kind)));
        }
        for (const auto kind : EnumValues<AchieveOrderType>()) {
            counters["A " + std::string(EnumName(kind))] =
                SaveWrapper::GetInt("ACHIEVE_COUNT_SAVE_KEY" + std::string(EnumName(kind)));
        }
        // Statistics wait in memory until the next save and GetLog reads the saved value, so
        // without this flush a fresh report would not show.
        PlayDataManager::Instance().ExecSaveFlushAddLogData();
        for (const auto kind : EnumValues<Stat>()) {
            if (kind != Stat::START_DATE) counters["P " + std::string(EnumName(kind))] = PlayDataManager::GetLog(kind);
        }
        return counters;
    }

    /// Those that the report moved, in name order. Each must have moved by the report's count.
    static std::string Moved(LogManager::LOG_TYPE type, int count, const LogArguments& arguments) {
        const std::map<std::string, int> before = Counters();
        LogManager::AddLog(type, count, arguments);
        std::vector<std::string> moved;
        for (const auto& [name, value] : Counters()) {
            if (value == before.at(name)) continue;
            EXPECT_EQ(value - before.at(name), count) << name;
            moved.push_back(name);
        }
        return text::Join(moved, ", ");
    }
};

TEST_F(GameEventHub, FeedsEachCounterThatCountsTheReport) {
    using Log = LogManager::LOG_TYPE;
    // The empty texts are reports that move no counter listed here: two are cues for live figures,
    // a change of custom skill is checked apart below, and LOGIN feeds none.
    const std::pair<Log, std::string_view> feeds[] = {
        {Log::ENEMY_NORMAL, "D DEFEAT_ENEMY, E DEFEAT_ENEMY, E DEFEAT_ENEMY_ASSET_GROUP_ID, P ENEMY_NORMAL"},
        {Log::ENEMY_METAL, "D DEFEAT_ENEMY, E DEFEAT_ENEMY, E DEFEAT_ENEMY_METAL, P ENEMY_METAL"},
        {Log::ENEMY_GOLD, "D DEFEAT_ENEMY, E DEFEAT_ENEMY, E DEFEAT_ENEMY_GOLD, P ENEMY_GOLD"},
        {Log::ENEMY_BOSS, "D DEFEAT_ENEMY, E DEFEAT_ENEMY, E DEFEAT_ENEMY_BOSS, P ENEMY_BOSS"},
        {Log::NORMAL_BALL, "D BALL_BREAK, E BALL_BREAK, P BALL_NORMAL"},
        {Log::CRITICAL_BALL, "D BALL_BREAK, E BALL_BREAK, E BALL_CRITICAL_BREAK, P BALL_CRITICAL"},
        {Log::COIN, "E COIN, P COIN"},
        {Log::VIDEO_BOX, "E VIDEO_BOX, P VIDEO_BOX"},
        {Log::INTERSTITIAL_BOX, "E INTERSTITIAL_BOX, P INTERSTITIAL_BOX"},
        {Log::SKILL, "D SKILL_USE, E SKILL_USE, E SKILL_USE_ID, P SKILL"},
        {Log::BOSS_BONUS_01, "E BOSS_BONUS_01, P BOSS_BONUS_01"},
        {Log::BOSS_BONUS_02, "E BOSS_BONUS_02, P BOSS_BONUS_02"},
        {Log::SERVANT_ATTACK, "E SERVANT_ATTACK, E SERVANT_ATTACK_ATTRIBUTE, E SERVANT_ATTACK_BATTLE_TYPE"},
        {Log::PRESTAGE, "A PRESTAGE, B PRESTAGE, D PRESTAGE, E PRESTAGE, P PRESTAGE"},
        {Log::SERVANT_LVUP, "D SERVANT_LVUP, E SERVANT_LVUP"},
        {Log::ARTIFACT_LVUP, "D ARTIFACT_LVUP, E ARTIFACT_LVUP"},
        {Log::CRYSTAL_USE, "E CRYSTAL_USE"},
        {Log::ITEM_USE, "E ITEM_USE"},
        {Log::QUEST_CLEAR, "B QUEST_CLEAR, D QUEST_CLEAR, E QUEST_CLEAR"},
        {Log::MATERIAL_MINING, "B MATERIAL_MINING, D MATERIAL_MINING, E MATERIAL_MINING"},
        {Log::EVENT_MISSION_CLEAR, "A EVENT_MISSION_CLEAR"},
        {Log::MAX_STAGE_UPDATE, ""},
        {Log::LV_UP_CRYSTAL_USE, "A LV_UP_CRYSTAL_USE"},
        {Log::GACHA_EXEC, "A GACHA_EXEC, B GACHA_EXEC"},
        {Log::GACHA_DUPLICATE, "A GACHA_DUPLICATE"},
        {Log::MONTHLY_PURCHAE, "A MONTHLY_PURCHAE"},
        {Log::SEASON_PACK_PURCHASE, "A SEASON_PACK_PURCHASE"},
        {Log::GOD_BALL_GET, "A GOD_BALL_GET_COUNT"},
        {Log::ARTIFACT_EQUIP_UPDATE, ""},
        {Log::HARD_QUEST_EXEC, "A HARD_QUEST_EXEC"},
        {Log::SERVANT_SET, "B SERVANT_SET"},
        {Log::ARTIFACT_SET, "B ARTIFACT_SET"},
        {Log::BBS, "B BBS"},
        {Log::CREDIT_GACHA_EXEC, "A CREDIT_GACHA_EXEC"},
        {Log::CRYSTAL_ROULETTE_PURCHASE, "A CRYSTAL_ROULETTE_PURCHASE"},
        {Log::ENEMY_RARE, "D DEFEAT_ENEMY, E DEFEAT_ENEMY, E DEFEAT_ENEMY_RARE, P ENEMY_RARE"},
        {Log::CHANGE_CUSTOMSKILL, ""},
        {Log::LOGIN, ""},
    };
    ServantMaster master;
    master.attribute = 7;
    master.battle_type = 7;
    UserServantData servant;
    servant.masterData = &master;
    const LogArguments arguments{.enemyAssetGroupId = 7, .skillId = 7, .userServantData = &servant};
    constexpr int typeCount = static_cast<int>(Log::LOGIN) + 1;
    // LOGIN is taken as the last type, so a type added before it fails here until it has a row.
    ASSERT_EQ(std::ssize(feeds), typeCount);
    for (const auto& [type, expected] : feeds) {
        EXPECT_EQ(Moved(type, 3, arguments), expected) << "type " << static_cast<int>(type);
    }
    // A change of custom skill counts once, whatever the count; a type beyond the last is no report at all.
    const int changes = ServantExtraDataManager::Instance().CustomSkillUpdateCount();
    LogManager::AddLog(LogManager::CHANGE_CUSTOMSKILL, 5);
    EXPECT_EQ(ServantExtraDataManager::Instance().CustomSkillUpdateCount(), changes + 1);
    EXPECT_EQ(Moved(static_cast<Log>(typeCount), 1, arguments), "");
}

using PlayStatistics = RulesFixture;

TEST_F(PlayStatistics, AreSavedEveryHalfMinuteAndNeverTwice) {
    LogManager::AddLog(LogManager::COIN, 3);
    Pass(29s);
    EXPECT_EQ(PlayDataManager::GetLog(Stat::COIN), 0);
    Pass(32s);
    // 61 seconds hold two saves; a total of 3 and not 6 shows that the first one emptied what was
    // waiting.
    EXPECT_EQ(PlayDataManager::GetLog(Stat::COIN), 3);
    EXPECT_NEAR(PlayDataManager::GetPlaySec(), 60, 1);
    // Hours run past 24 instead of turning into days: 90,061 seconds are 25 hours, 1 minute and 1
    // second.
    EXPECT_EQ(PlayDataManager::GetPlayTimeText(25 * 3600 + 61), "25:01:01");
}

TEST_F(PlayStatistics, EachFigureHearsOnlyItsOwnReport) {
    using Log = LogManager::LOG_TYPE;
    const std::pair<Log, Stat> feeds[] = {
        {Log::ENEMY_NORMAL, Stat::ENEMY_NORMAL},
        {Log::ENEMY_METAL, Stat::ENEMY_METAL},
        {Log::ENEMY_GOLD, Stat::ENEMY_GOLD},
        {Log::ENEMY_BOSS, Stat::ENEMY_BOSS},
        {Log::ENEMY_RARE, Stat::ENEMY_RARE},
        {Log::NORMAL_BALL, Stat::BALL_NORMAL},
        {Log::CRITICAL_BALL, Stat::BALL_CRITICAL},
        {Log::COIN, Stat::COIN},
        {Log::VIDEO_BOX, Stat::VIDEO_BOX},
        {Log::INTERSTITIAL_BOX, Stat::INTERSTITIAL_BOX},
        {Log::SKILL, Stat::SKILL},
        {Log::BOSS_BONUS_01, Stat::BOSS_BONUS_01},
        {Log::BOSS_BONUS_02, Stat::BOSS_BONUS_02},
        {Log::PRESTAGE, Stat::PRESTAGE},
    };
    // Flushes, then lists the figures in enum order up to LOGIN. PLAY_SEC and START_DATE are left
    // out, which shifts the places of those behind them.
    const auto figures = [] {
        PlayDataManager::Instance().ExecSaveFlushAddLogData();
        std::vector<int> values;
        for (int kind = 0; kind <= static_cast<int>(Stat::LOGIN); ++kind) {
            const Stat stat = static_cast<Stat>(kind);
            if (stat != Stat::PLAY_SEC && stat != Stat::START_DATE) values.push_back(PlayDataManager::GetLog(stat));
        }
        return values;
    };
    for (const auto& [report, figure] : feeds) {
        std::vector<int> expected = figures();
        // A figure above START_DATE sits two places earlier than its enum value because of the two
        // left out. This holds while both come before it in the enum and no figure tested lies
        // between them.
        const int index = static_cast<int>(figure) - (figure > Stat::START_DATE ? 2 : 0);
        expected[static_cast<std::size_t>(index)] += 4;
        LogManager::AddLog(report, 4);
        // Compares the whole list, so a report that also moved some other figure fails.
        EXPECT_EQ(figures(), expected) << EnumName(figure);
    }
    // Reports that no figure keeps change none.
    const std::vector<int> before = figures();
    for (const Log other : {Log::SERVANT_ATTACK, Log::SERVANT_LVUP, Log::GACHA_EXEC, Log::LOGIN, Log::MAX_STAGE_UPDATE})
        LogManager::AddLog(other, 4);
    EXPECT_EQ(figures(), before);
}

TEST_F(PlayStatistics, LoginsCountCalendarDays) {
    // Two minutes around midnight make a new day, while nearly 24 hours on one date do not. The
    // last entry sets the clock back, and an earlier day adds nothing.
    const std::pair<DateTime, int> starts[] = {
        {{2030, 6, 15, 0, 1}, 1}, {{2030, 6, 15, 23, 59}, 1}, {{2030, 6, 16, 0, 1}, 2}, {{2030, 6, 10}, 2}};
    for (const auto& [time, days] : starts) {
        clock.SetLocal(time);
        PlayDataManager::CheckLoginCount();
        EXPECT_EQ(PlayDataManager::GetLog(Stat::LOGIN), days) << time;
    }
}

} // namespace
