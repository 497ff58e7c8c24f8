/*
 * Gives a reminder the message of its kind and turns it into the notification that the platform
 * takes. The delay stays relative until that conversion.
 */
#include "app/reminders/notification_channel_data.h"

#include "engine/core/clock.h"
#include "foundation/master/text.h"
#include "platform/notification_center.h"

namespace {

std::string MessageOf(NotificationChannelData::NotificationType type) {
    using enum NotificationChannelData::NotificationType;
    switch (type) {
    case ReturnBonus: return Text("NOTIFICATION_COIN_FULL");
    case ReTraining: return Text("NOTIFICATION_PRESTAGE_AVAILABLE");
    case Work: return Text("NOTIFICATION_MATERIAL_MINING_END");
    case RecoverQuestLife: return Text("NOTIFICATION_QUEST_LIFE_RECOVER");
    case RecoverHardQuestLife: return Text("NOTIFICATION_HARD_QUEST_LIFE_RECOVER");
    case RecoverBountyLife: return Text("NOTIFICATION_BOUNTY_EVENT_LIFE_RECOVER");
    case LoginBonus: return Text("NOTIFICATION_LOGIN_BONUS");
    // Kinds without a case, such as `NewsEvent`, get an empty message; their text has to come in
    // through the three-argument constructor.
    default: return {};
    }
}

} // namespace

NotificationChannelData::NotificationChannelData(NotificationType type, int scheduledTimeSec)
    : NotificationChannelData(type, scheduledTimeSec, MessageOf(type)) {}

platform::Notification NotificationChannelData::CreateAndroidNotification() const {
    // The delay counts from this call, not from construction: 3600 converted five minutes late
    // also fires five minutes late.
    return {.title = NotificationMessage,
            .smallIcon = "icon_0",
            .fireTime = Clock::Instance().Now().AddSeconds(ScheduledTimeSec)};
}
