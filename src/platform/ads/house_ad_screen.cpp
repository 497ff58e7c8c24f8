/*
 * Shows a poster with a close button, and on request a countdown above it. Game time is stopped
 * when the screen is created and restored when it is destroyed, so the animations and the
 * countdown here run on real time. Without CountDown the gauge stays hidden and the button simply
 * closes.
 */
#include "platform/ads/house_ad_screen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "platform/host.h"

namespace platform {
namespace {

/// Time spent minimised arrives as one long frame, and does not count as watching.
constexpr float longestFrameSeconds = 0.25f;
constexpr float posterZoom = 1.025f;

} // namespace

HouseAdScreen::HouseAdScreen(int poster, std::function<void()> onClosed) : onClosed(std::move(onClosed)) {
    Image& picture = ui::Image(fmt::format("Sprite/ads/house_{}", poster));
    Box& header =
        ui::Row(ui::Tag(Translate("PLATFORM_AD_TAG"), theme.violet), ui::Spacer(), status = ui::Label(theme.heading))
            .Height(theme.iconSmall);
    Box& slogan =
        ui::Lines(ui::Label(Translate(fmt::format("PLATFORM_AD_NAME_{}", poster)), theme.display).Ink(theme.gold),
                  ui::Label(Translate(fmt::format("PLATFORM_AD_SLOGAN_{}", poster))).Centered());
    closeButton = ui::Button(Translate("PLATFORM_CLOSE"), theme.primary).Named("close_ad").OnClick([this] { Close(); });

    Add(ui::Cover(ui::Column(ui::Column(header, progress = ui::Gauge().Active(false)), picture, slogan, closeButton)
                      .JustifyItems(Justify::SpaceBetween)
                      .Padding(theme.gapHuge)
                      .Fill())
            .Tint(theme.backdrop));
    // Game time stands still while the screen is up, so a tween on it would not move.
    Tween(picture).ScaleTo(posterZoom, 1.6s).Ease(Ease::InOutSine).Yoyo().InRealTime();
}

Routine HouseAdScreen::CountDown(Seconds length, std::function<void()> onWatched) {
    progress->SetActive(true);
    closeButton->SetStyle(theme.secondary).SetText(Translate("PLATFORM_AD_GIVE_UP"));
    // With 5 seconds to watch, a frame of 30 seconds takes off only 0.25 and leaves 4.75.
    for (Seconds left = length; left > 0s; left -= Seconds(std::min(Time::RealDelta(), longestFrameSeconds))) {
        // Rounded up, so 4.2 seconds left reads as 5 and the count does not show 0 while time
        // remains.
        status->SetText(Translate("PLATFORM_AD_COUNTDOWN", fmt::format("{:.0f}", std::ceil(left.count()))));
        progress->SetValue(static_cast<float>(1 - left / length));
        co_await NextFrame();
    }
    progress->SetValue(1).barColor = theme.good;
    status->SetText(Translate("PLATFORM_AD_WATCHED")).Ink(theme.good);
    closeButton->SetStyle(theme.primary).SetText(Translate("PLATFORM_AD_COLLECT"));
    Tween(closeButton).PunchScale(0.08f, 0.4s).InRealTime();
    onWatched();
}

void HouseAdScreen::OnCreate() {
    // Saved before the stop, because OnDestroy restores this value and not simply 1: a game
    // running at 2 goes back to 2.
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
}

void HouseAdScreen::OnDestroy() {
    // An ad that opened over another found time stopped already, and leaves the restart to that one.
    if (timeScaleBefore > 0) Time::SetScale(timeScaleBefore);
}

void HouseAdScreen::Close() {
    Destroy();
    onClosed();
}

} // namespace platform
