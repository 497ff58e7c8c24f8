#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

class Button;
class Image;
class Label;

/// Leafs through a shuffled list with arrows that wrap around.
class ShuffledScroll : public Widget {
protected:
    ShuffledScroll();

    /// Over what the scroll shows.
    void AddArrows();
    /// Shows the first of `count` items.
    void Start(int count);
    virtual void ShowItem(int index) = 0;

    Handle<Button> _nextButton;
    Handle<Button> _previousButton;

private:
    void Turn(int by);

    int itemCount = 0;
    int _currentIndex = 0;
};

/// Hints on playing, told by the guide.
class AssetDownloadTipsScroll final : public ShuffledScroll {
public:
    static constexpr std::string_view TIPS_TEXT_KEY_HEAD = "ASSET_DOWNLOAD_TIPS_";

    AssetDownloadTipsScroll();
    static bool HasTips();
    void StartScroll();

private:
    void ShowItem(int index) override;

    Handle<Label> _text;
    std::vector<std::string> _tips;
    std::vector<std::string> _shuffledTips;
};

/// Views of the caverns.
class AssetDownloadImageScroll final : public ShuffledScroll {
public:
    AssetDownloadImageScroll();
    void StartScroll();

private:
    void ShowItem(int index) override;

    Handle<Image> _image;
    std::vector<std::string> _sprites;
    std::vector<std::string> _shuffledSprites;
};
