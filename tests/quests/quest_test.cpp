#include <gmock/gmock.h>

#include "quests/hard_quest/hard_quest_record.h"
#include "quests/quest/quest_manager.h"
#include "quests/quest/quest_master.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;

class QuestTest : public RulesFixture {
protected:
    static const QuestMasterManager& Quests() { return QuestMasterManager::Instance(); }
    static void UseHardQuests(const std::string& rows) {
        UseTable<QuestMaster>("quest_id,date_from,date_to,quest_type,is_available,date_effect_id\n" + rows);
    }
};

TEST_F(QuestTest, AHardQuestIsNeverMoreThanTwoDaysAway) {
    const auto isOpenAt = [this](DateTime time) {
        clock.SetLocal(time);
        return !Quests().GetAvailableDateHardQuestList(0).empty();
    };
    for (const Seconds zone : {-12h, 9h, 14h}) {
        clock.SetZone(zone);
        for (DateTime time(2031, 12, 29); time < DateTime(2033, 1, 3); time += 23h) {
            ASSERT_TRUE(isOpenAt(time) || isOpenAt(time + 48h)) << time << " in zone " << zone.count() / 3600;
        }
    }
}

TEST_F(QuestTest, TheLastHardQuestMayBeLastYears) {
    UseHardQuests(
        "1,01/01 00:00,01/20 00:00,hard,1,0\n2,12/01 00:00,12/20 00:00,hard,1,0\n"
        "3,05/01 00:00,05/20 00:00,hard,1,0\n4,06/01 00:00,06/10 00:00,hard,0,0\n");
    EXPECT_EQ(Quests().GetLastHardQuestMaster().quest_id, 3);
    clock.SetLocal(DateTime(2031, 1, 5));
    EXPECT_EQ(Quests().GetLastHardQuestMaster().quest_id, 2);
}

TEST_F(QuestTest, RemindersComeADayBeforeAnEndAndAtTheNextFiveStarts) {
    std::string rows = "1,06/01 00:00,06/17 12:00,hard,1,0\n2,06/01 00:00,06/16 11:00,hard,1,0\n";
    for (int day = 21; day >= 15; --day) rows += fmt::format("{0},06/{0} 12:00,07/01 00:00,hard,1,0\n", day);
    UseHardQuests(rows);
    const auto days = [](const std::vector<NotificationChannelData>& reminders) {
        std::vector<double> delays;
        delays.reserve(reminders.size());
        for (const NotificationChannelData& reminder : reminders) delays.push_back(reminder.ScheduledTimeSec / 86'400.);
        return delays;
    };
    EXPECT_THAT(days(Quests().GetHardQuestEndNotifactionList()), ElementsAre(1));
    EXPECT_THAT(days(Quests().GetHardQuestStartNotifactionList()), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(QuestTest, AScheduleHasNoEffectBetweenItsSpans) {
    UseHardQuests("1,06/15 11:00,07/01 00:00,hard,1,7\n");
    UseTable<QuestDateEffectMaster>(
        "date_effect_id,effect_id,date_from_offset_h,date_to_offset_h\n"
        "8,45002,0,99\n7,45001,0,2\n7,45003,4,6\n");
    EXPECT_EQ(Quests().Get(1).Effects().at(0).effect_id, 45001);
    clock.Advance(2h);
    EXPECT_TRUE(Quests().Get(1).Effects().empty());
    clock.Advance(2h);
    EXPECT_EQ(Quests().Get(1).Effects().at(0).effect_id, 45003);
}

TEST_F(QuestTest, TheBestLevelOnlyRises) {
    QuestManager::SetQuestLv(1, 3);
    QuestManager::SetQuestLv(1, 2);
    EXPECT_EQ(QuestManager::GetQuestLv(1), 3);
}

TEST_F(QuestTest, AnOlderSavesEnteredQuestJoinsTheListOnce) {
    SaveWrapper::SetInt("HARD_QUEST_LAST_ENTER_ID_SAVE_KEY", 7);
    HardQuestRecord::SetLastEnterQuestId(3);
    HardQuestRecord::SetLastEnterQuestId(3);
    EXPECT_THAT(HardQuestRecord::GetLastEnterQuestIds(), ElementsAre(3, 7));
    HardQuestRecord::ClearLastEnterQuestId(7);
    EXPECT_THAT(HardQuestRecord::GetLastEnterQuestIds(), ElementsAre(3));
}

} // namespace
