/*
 * Puts a captioned picture on a canvas of its own and shows it by two flags, loaded and hidden.
 * Load and SetHidden each change one flag and then call Refresh, which turns both into visibility.
 */
#include "platform/ads/banner_view.h"

#include "engine/ui/ui.h"
#include "platform/ads/ad_network.h"
#include "platform/host.h"
#include "platform/system_screen.h"

namespace platform {
namespace {

/// The part of the picture between its lanterns.
constexpr float captionWidth = 330;

} // namespace

BannerView::BannerView(std::string unitId) : Canvas({bannerLayer}) {
    name = std::move(unitId);
    KeepAcrossScenes();
    Image& picture = ui::Image("Sprite/ads/banner");
    Add(ui::Stack(picture.Height(picture.GetSprite().Size().y).At(Anchor::Center),
                  caption = ui::Label(theme.small).Ink(theme.gold).Centered().Width(captionWidth).At(Anchor::Center))
            .Size(canvasSize.x, height)
            .At(Anchor::Bottom)
            .Clipped()
            .BlockTaps());
    Refresh();
}

void BannerView::Load() {
    AfterRealTime(AdNetwork::Instance().loadTime, [this] {
        // A refused request also takes down a banner that an earlier load had put up.
        loaded = AdNetwork::Instance().Request(AdFormat::Banner);
        // Comes before the signal, so that listeners find the banner in its new state.
        Refresh();
        onLoadEnded.Emit(loaded);
    });
}

void BannerView::SetHidden(bool value) {
    hidden = value;
    Refresh();
}

void BannerView::Refresh() {
    visible = IsShowing();
    if (visible) caption->SetText(Translate("PLATFORM_AD_BANNER")); // the language may have changed meanwhile
}

} // namespace platform
