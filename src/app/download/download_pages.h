#pragma once

#include <vector>

#include "engine/ui/widget.h"

/// Shows one of its pages at a time, in a shuffled order, with arrows that wrap around.
class ShuffledPages : public Widget {
protected:
    explicit ShuffledPages(std::vector<Handle<Widget>> unshuffled);

private:
    void Turn(int by);

    std::vector<Handle<Widget>> pages;
    int _currentIndex = 0;
};

/// Hints on playing, told by the guide.
class AssetDownloadTipsScroll final : public ShuffledPages {
public:
    static constexpr std::string_view TIPS_TEXT_KEY_HEAD = "ASSET_DOWNLOAD_TIPS_";

    AssetDownloadTipsScroll();
    static bool HasTips();
};

/// Views of the caverns.
class AssetDownloadImageScroll final : public ShuffledPages {
public:
    AssetDownloadImageScroll();
};
