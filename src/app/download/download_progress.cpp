/*
 * Lays out the download screen and picks at random what the player can leaf through. The panel
 * stays hidden until the download begins, then the bar is fed from outside. When the download
 * finishes, a clear cover over the screen is switched on, and a tap on it runs the callback.
 */
#include "app/download/download_progress.h"

#include "app/download/download_pages.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/const_master.h"
#include "foundation/master/text.h"

DownloadProgress::DownloadProgress() : Canvas({layers::stage_ui}) {
    Add(ui::Image("Sprite/title/background").Tint(theme.dimmed));
    Add(_root = ui::Panel(_assetDownloadImageScroll = Make<AssetDownloadImageScroll>(),
                          _assetDownloadTipsScroll = Make<AssetDownloadTipsScroll>(), _progressBar = ui::Gauge(),
                          _text = ui::Label(Text("UI_ASSET_DOWNLOADING"), theme.heading).Centered())
                    .Width(theme.sheetWidth));
    // Inactive until the end, so that it does not take the taps meant for the arrows beneath.
    Add(_screenButton =
            ui::Cover().Tint(theme.clear).Named("screen").Active(false).OnClick([this] { OnScreenTouched(); }));
    HideDownloading();

    const int tipsRate = ConstMasterManager::Instance().GetInt("ASSETDOWNLOAD_TIPS_RATE", 0);
    // The draw runs from 1 to 100, so a rate of 30 passes for 30 values in 100 and a rate of 0 for
    // none. Without tips the pictures are shown whatever the draw.
    const bool showTips = Random::Instance().Range(1, 101) <= tipsRate && AssetDownloadTipsScroll::HasTips();
    _assetDownloadImageScroll->SetActive(!showTips);
    _assetDownloadTipsScroll->SetActive(showTips);
    if (showTips) {
        _assetDownloadTipsScroll->StartScroll();
    } else {
        _assetDownloadImageScroll->StartScroll();
    }
}

void DownloadProgress::ShowDownloading() {
    _root->SetActive(true);
    UpdateDownloadProgress(0);
}

void DownloadProgress::UpdateDownloadProgress(float progress) {
    _progressBar->SetValue(progress);
}

void DownloadProgress::FinishDownload(std::function<void()> onScreenTouched) {
    UpdateDownloadProgress(1);
    _text->Ink(theme.gold).SetText(Text("UI_ASSET_DOWNLOAD_FINISH"));
    Tween(_text).FadeTo(0.5f, 0.7s).Ease(Ease::InOutSine).Yoyo();
    // Set before the cover is switched on, so that a tap finds it.
    screenTouchedCallback = std::move(onScreenTouched);
    _screenButton->SetActive(true);
}

void DownloadProgress::OnScreenTouched() {
    if (screenTouchedCallback) screenTouchedCallback();
}
