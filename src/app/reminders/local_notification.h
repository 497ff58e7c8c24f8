#pragma once

#include "app/reminders/notification_channel_data.h"

/// Hands reminders to the system, which shows them while the game is in the background. Which ones to schedule, and
/// heeding `MuteMode`, is the battle scene's business.
class LocalNotification final {
public:
    /// One that is not due in the future is dropped.
    static void AddLocalNotification(const NotificationChannelData& data);
    static void ResetAllLocalNotifications();

    /// Muting cancels what is scheduled; unmuting schedules nothing.
    static void SetMuteMode(bool isMute);
    static bool MuteMode();

private:
    bool muted = false;
};
