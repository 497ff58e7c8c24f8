#pragma once

#include <string>

namespace platform {
struct Notification;
}

/// One reminder: its kind, its message, and how many seconds from now it is due.
struct NotificationChannelData {
    enum class NotificationType {
        ReturnBonus = 1,
        ReTraining,
        NextStory,
        Work,
        RecoverQuestLife,
        RecoverHardQuestLife,
        RecoverBountyLife,
        LoginBonus,
        ComeBack,
        NewsGacha,
        NewsEvent,
        NewsHardQuest,
        NewsBounty,
        AutoProgress,
        News
    };

    /// With the kind's own message in the present language; empty for a kind that has none.
    NotificationChannelData(NotificationType type, int scheduledTimeSec);
    NotificationChannelData(NotificationType type, int scheduledTimeSec, std::string message)
        : Type(type), NotificationMessage(std::move(message)), ScheduledTimeSec(scheduledTimeSec) {}

    bool IsValidScheduleTime() const { return ScheduledTimeSec > 0; }
    const std::string& GetMessage() const { return NotificationMessage; }
    platform::Notification CreateAndroidNotification() const;

    static std::string GetChannelId() { return "notification_default"; }
    static std::string GetChannelName() { return "Notification"; }
    static std::string GetChannelDescription() { return "Notification"; }

    NotificationType Type;
    std::string NotificationMessage;
    int ScheduledTimeSec;
};
