/*
 * Sorts the event table by whether an event's dates hold now, and draws end reminders from the
 * events that are on and start reminders from the others.
 */
#include "quests/event/event_master.h"

#include "app/reminders/dated_reminders.h"

using enum NotificationChannelData::NotificationType;

EventList EventMasterManager::GetAvailableEventList() const {
    return Where([](const EventMaster& event) { return DateUtil::IsAvailableEventDate(event); });
}

// Negates the test above, so events already over are in here beside those to come.
EventList EventMasterManager::GetNotAvailableEventList() const {
    return Where([](const EventMaster& event) { return !DateUtil::IsAvailableEventDate(event); });
}

std::vector<NotificationChannelData> EventMasterManager::GetEventEndNotifactionList() const {
    return DatedReminders{NewsEvent, "NOTIFICATION_EVENT_END"}.BeforeEnds(GetAvailableEventList());
}

std::vector<NotificationChannelData> EventMasterManager::GetEventStartNotifactionList() const {
    return DatedReminders{NewsEvent, "NOTIFICATION_EVENT_START"}.AtStarts(GetNotAvailableEventList());
}
