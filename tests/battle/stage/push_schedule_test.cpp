/*
 * Checks when the reminders that are scheduled on leaving the game fall due. The clock is set to a
 * local hour, the notifications are registered, and each one is looked up by its title. The second
 * round registers over the first, and as FireTimeOf gives none for a title found twice, it also
 * shows that old reminders are replaced.
 */
#include "battle/stage/push_schedule.h"

#include <fmt/format.h>

#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "platform/notification_center.h"
#include "support/rules_fixture.h"

namespace {

class PushSchedule : public RulesFixture {
protected:
    /// When the one reminder that says this falls due; none when there is not exactly one.
    static std::optional<DateTime> FireTimeOf(const std::string& message) {
        std::optional<DateTime> found;
        for (const platform::Notification& reminder : platform::NotificationCenter::Instance().Scheduled()) {
            if (reminder.title != message) continue;
            if (found) return std::nullopt;
            found = reminder.fireTime;
        }
        return found;
    }
};

TEST_F(PushSchedule, EachReminderIsDueAtItsOwnTimeWhateverTheHourOfLeaving) {
    GlobalSaveDataManager::UpdateMaxStage(200);
    GlobalSaveDataManager::SetCurrentStage(40);
    constexpr int nextStoryStage = 43;
    // Both delays lead to 17:00 on the next day: 16:00 + 25 h and 18:00 + 23 h.
    for (const auto& [hour, loginBonusDelay] : {std::pair{16, 25h}, {18, 23h}}) {
        clock.SetLocal(DateTime(2030, 6, 15, hour));
        const DateTime now = clock.Now();
        RegistLocalNotification(nextStoryStage);

        EXPECT_EQ(FireTimeOf(Text("NOTIFICATION_LOGIN_BONUS")), now + loginBonusDelay) << "leaving at " << hour;
        // The text carries the stages still to go, 43 - 40 = 3, counted from the current stage and
        // not from the highest one.
        EXPECT_EQ(FireTimeOf(Text("NOTIFICATION_NEXT_STORY", 3)), now + 12h);
        for (int i = 0; i < 6; ++i) {
            // The gaps double from one day to 32: 1, 2, 4, 8, 16 and 32 days.
            EXPECT_EQ(FireTimeOf(Text(fmt::format("NOTIFICATION_RETURN_{:02}", i + 1))), now + 24h * (1 << i));
        }
    }
}

} // namespace
