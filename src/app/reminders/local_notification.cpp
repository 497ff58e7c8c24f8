/*
 * Passes reminders on to the platform's notification center and keeps the mute flag, which
 * `AddLocalNotification` does not consult.
 */
#include "app/reminders/local_notification.h"

#include "platform/notification_center.h"

namespace {

constexpr int defaultImportance = 3;

} // namespace

void LocalNotification::AddLocalNotification(const NotificationChannelData& data) {
    if (!data.IsValidScheduleTime()) return;
    platform::NotificationCenter& center = platform::NotificationCenter::Instance();
    // Android drops a notification whose channel does not exist, so the channel is registered
    // before each send.
    center.RegisterChannel(
        {data.GetChannelId(), data.GetChannelName(), data.GetChannelDescription(), defaultImportance});
    center.Send(data.CreateAndroidNotification(), data.GetChannelId());
}

void LocalNotification::ResetAllLocalNotifications() {
    // `Existing` may give null; then there is nothing to cancel.
    if (auto* center = platform::NotificationCenter::Existing()) center->CancelAll();
}

void LocalNotification::SetMuteMode(bool isMute) {
    Shared<LocalNotification>().muted = isMute;
    if (isMute) ResetAllLocalNotifications();
}

bool LocalNotification::MuteMode() {
    return Shared<LocalNotification>().muted;
}
