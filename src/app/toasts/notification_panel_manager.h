#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/singleton_component.h"

struct NotifactionPanelData {
    std::string title;
    std::string body;
    std::function<void()> callback;
};

/// Shows toasts one at a time, in the order in which they came. Those still waiting end with the scene.
class NotificationPanelManager final : public SingletonComponent<NotificationPanelManager> {
public:
    /// The callback runs when that toast has gone.
    void AddNotification(std::string title, std::string body, std::function<void()> callback = {});
    void AddNotificationDelay(std::string title, std::string body, Seconds delay, std::function<void()> callback = {});

private:
    void ShowNotificationPanel();

    std::deque<NotifactionPanelData> notificationPanelDataList;
    bool isShowing = false;
};
