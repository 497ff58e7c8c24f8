/*
 * Toasts wait in a queue, and `isShowing` tells that one is on the screen. The callback handed to
 * `NotificationPanel::ShowRight` clears it and shows the next, so the chain keeps itself going
 * until the queue is empty.
 */
#include "app/toasts/notification_panel_manager.h"

#include "app/toasts/notification_panel.h"

void NotificationPanelManager::AddNotification(std::string title, std::string body, std::function<void()> callback) {
    notificationPanelDataList.push_back({std::move(title), std::move(body), std::move(callback)});
    ShowNotificationPanel();
}

void NotificationPanelManager::AddNotificationDelay(std::string title, std::string body, Seconds delay,
                                                    std::function<void()> callback) {
    // Joins the queue only when the delay is over, behind those added meanwhile. The texts are
    // copied because this call has returned by then.
    After(delay, [=, this] { AddNotification(title, body, callback); });
}

void NotificationPanelManager::ShowNotificationPanel() {
    if (isShowing || notificationPanelDataList.empty()) return;
    const NotifactionPanelData next = std::move(notificationPanelDataList.front());
    notificationPanelDataList.pop_front();
    isShowing = true;
    NotificationPanel::ShowRight(next.title, next.body, Guard([this, callback = next.callback] {
                                     // The flag is still set while the caller's callback runs, so
                                     // a toast added in there waits its turn instead of starting
                                     // at once.
                                     if (callback) callback();
                                     isShowing = false;
                                     ShowNotificationPanel();
                                 }));
}
