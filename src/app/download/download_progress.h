#pragma once

#include <functional>

#include "engine/ui/canvas.h"

class AssetDownloadImageScroll;
class AssetDownloadTipsScroll;
class Gauge;
class Label;

/// The download screen: a bar, and tips or pictures to leaf through while it fills.
class DownloadProgress final : public Canvas {
public:
    DownloadProgress();

    void ShowDownloading();
    void HideDownloading() { _root->SetActive(false); }
    /// From 0 to 1.
    void UpdateDownloadProgress(float progress);
    /// Says that it is over, and calls back on a tap anywhere.
    void FinishDownload(std::function<void()> onScreenTouched);

private:
    void OnScreenTouched();

    Handle<Widget> _root;
    Handle<Gauge> _progressBar;
    Handle<Label> _text;
    /// Covers the whole screen, once the download is over.
    Handle<Widget> _screenButton;
    Handle<AssetDownloadImageScroll> _assetDownloadImageScroll;
    Handle<AssetDownloadTipsScroll> _assetDownloadTipsScroll;
    std::function<void()> screenTouchedCallback;
};
