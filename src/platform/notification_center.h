#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/singleton_component.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    DateTime fireTime;
};

/// The system's local notifications. One that falls due slides in at the top of the window, and takes no taps. Those
/// that fell due while the window was minimised appear together when it comes back. None outlasts the program.
class NotificationCenter final : public SingletonComponent<NotificationCenter, Lifetime::Run> {
public:
    void RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }
    /// Does nothing unless the channel was registered.
    void Send(Notification notification, const std::string& channelId);
    /// Too late for those whose time has come.
    void CancelAll();

    /// When false, as when the player has forbidden notifications, none is accepted.
    bool available = true;
    /// Each is in the order of the fire times.
    const std::vector<Notification>& Scheduled() const { return scheduled; }
    const std::vector<Notification>& Delivered() const { return delivered; }

private:
    void Update() override;
    void DeliverDue();

    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::vector<Notification> delivered;
    std::size_t shownCount = 0;
    Handle<Node> card;
};

} // namespace platform
