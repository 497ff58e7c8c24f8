/*
 * Keeps pending notifications sorted by fire time, moves the due ones to a delivered list on each
 * update and shows a card for them. One card is up at a time and stands for everything delivered
 * since the one before: it names the newest and counts the others. shownCount marks how far the
 * cards have covered the delivered list, so that list must only grow.
 */
#include "platform/notification_center.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "platform/host.h"
#include "platform/system_screen.h"

namespace platform {
namespace {

constexpr Seconds slideLength = 0.3s;
constexpr Seconds readingTime = 4s;
constexpr Vec2 outOfSight{0, 240};

class NotificationCard final : public Canvas {
public:
    NotificationCard(const Notification& notification, std::size_t others) : Canvas({notificationLayer}) {
        KeepAcrossScenes();
        const std::string source = others == 0 ? Translate("PLATFORM_NOTIFICATION_SOURCE")
                                               : Translate("PLATFORM_NOTIFICATION_MORE", std::to_string(others));
        Box& card = Add(ui::Row(ui::Icon("Sprite/notification/" + notification.smallIcon),
                                ui::Lines(ui::Label(source, theme.caption), ui::Label(notification.title)).Grow())
                            .Background(theme.toast)
                            .Width(theme.sheetWidth)
                            .At(Anchor::Top, {0, -theme.gap})
                            .IgnoreTaps());
        card.position = outOfSight;
        // The run takes 0.3 + 4 + 0.3 = 4.6 seconds of real time, whatever the game's own time
        // does. Destroying the card at the end lets Update show the next one.
        Tween(card)
            .MoveTo({0, 0}, slideLength)
            .Wait(readingTime)
            .MoveTo(outOfSight, slideLength)
            .InRealTime()
            .OnComplete([this] { Destroy(); });
    }
};

// Finds the first entry later than the time. One due at exactly that time therefore counts as due,
// and a new one goes behind others with the same fire time.
auto FirstAfter(std::vector<Notification>& notifications, DateTime time) {
    return std::ranges::upper_bound(notifications, time, {}, &Notification::fireTime);
}

} // namespace

void NotificationCenter::Send(Notification notification, const std::string& channelId) {
    if (!available || !channels.contains(channelId)) return;
    const auto place = FirstAfter(scheduled, notification.fireTime);
    scheduled.insert(place, std::move(notification));
}

void NotificationCenter::CancelAll() {
    // Whatever is already due is delivered first, so the clearing drops just those still to come.
    DeliverDue();
    scheduled.clear();
}

void NotificationCenter::Update() {
    DeliverDue();
    if (card || shownCount == delivered.size()) return;
    // With 5 delivered and 2 covered, the card shows the fifth and reports 5 - 2 - 1 = 2 others.
    card = Spawn<NotificationCard>(delivered.back(), delivered.size() - shownCount - 1);
    shownCount = delivered.size();
}

void NotificationCenter::DeliverDue() {
    if (scheduled.empty()) return;
    const auto firstPending = FirstAfter(scheduled, Clock::Instance().Now());
    delivered.insert(delivered.end(), scheduled.begin(), firstPending);
    scheduled.erase(scheduled.begin(), firstPending);
}

} // namespace platform
