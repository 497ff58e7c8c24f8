/*
 * Each static call spawns a canvas of its own, fills in the texts and starts one of the two
 * routines. The routine slides `base` in, waits, slides it out and ends in `Finish`, which
 * destroys the canvas. A panel therefore serves for one toast only and cleans up after itself.
 */
#include "app/toasts/notification_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float width = 352;
// The x of the toast's centre at which its whole width lies just beyond the right edge of the
// canvas. Negated, it is the same place on the left.
constexpr float offScreenX = canvasSize.x / 2 + width / 2;
/// From the top of the canvas: beneath the boss's gauges and the best-stage and story notes at their side.
constexpr float belowGauges = 300;
constexpr float aboveMenuBar = 180; // from the bottom of the canvas
// One way. A toast at the right is gone after 0.5 + 1.5 + 0.5 = 2.5 s, one in the centre after 3
// s.
constexpr Seconds slideLength = 0.5s;

} // namespace

NotificationPanel::NotificationPanel(Sorting sorting) : Canvas(sorting) {
    // A heading would break inside a Japanese word, so it shrinks to one line instead.
    titleText = ui::Label(theme.body).OneLine().Ink(theme.gold).Centered();
    bodyText = ui::Label(theme.small).Wrap().Centered();
    Add(base = ui::Lines(titleText, bodyText).Background(theme.toast).Width(width).At(Anchor::Top, {0, -belowGauges}));
    // Both routines slide in from here, so the toast must be out of sight before either starts.
    base->position.x = offScreenX;
}

void NotificationPanel::Show(std::string title, std::string body, Callback callback) {
    ShowRight(std::move(title), std::move(body), std::move(callback));
}

void NotificationPanel::ShowRight(std::string title, std::string body, Callback callback) {
    Spawn<NotificationPanel>().SetText(std::move(title), std::move(body)).ShowRight(std::move(callback));
}

void NotificationPanel::ShowCenter(std::string title, std::string body, Callback callback) {
    Spawn<NotificationPanel>().SetText(std::move(title), std::move(body)).ShowCenter(std::move(callback));
}

void NotificationPanel::ShowCenterLow(std::string title, std::string body, Callback callback) {
    NotificationPanel& panel = Spawn<NotificationPanel>().SetText(std::move(title), std::move(body));
    // Replaces the anchor at the top that the constructor gave; the slide itself stays that of
    // `ShowCenter`.
    panel.base->At(Anchor::Bottom, {0, aboveMenuBar});
    panel.ShowCenter(std::move(callback));
}

void NotificationPanel::ShowCenterOver(Sorting overlay, std::string title, std::string body) {
    // `overlay` is a copy, so the caller's own sorting does not change.
    ++overlay.order;
    Spawn<NotificationPanel>(overlay).SetText(std::move(title), std::move(body)).ShowCenter({});
}

NotificationPanel& NotificationPanel::SetText(std::string title, std::string body) {
    titleText->ShowText(std::move(title));
    bodyText->ShowText(std::move(body));
    return *this;
}

// The callback is taken by value so that it lives in the coroutine through the waits; a reference
// could outlast the caller's object.
Routine NotificationPanel::ShowRight(Callback callback) {
    const float clearOfTheEdge = canvasSize.x / 2 - theme.gap - width / 2;
    co_await Tween(base).MoveTo({clearOfTheEdge, 0}, slideLength);
    co_await 1.5s;
    co_await Tween(base).MoveTo({offScreenX, 0}, slideLength).Ease(Ease::OutExpo);
    Finish(callback);
}

Routine NotificationPanel::ShowCenter(Callback callback) {
    // Overshoots the middle slightly and settles; the way out first draws back a little.
    co_await Tween(base).MoveTo({0, 0}, slideLength).Ease(Ease::OutBack);
    co_await 2s;
    co_await Tween(base).MoveTo({-offScreenX, 0}, slideLength).Ease(Ease::InBack);
    Finish(callback);
}

void NotificationPanel::Finish(const Callback& callback) {
    // Runs while the panel still exists but is already out of sight. An empty callback is allowed.
    if (callback) callback();
    Destroy();
}
