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
    /// Shuffles the items and shows the first.
    void Start(const std::vector<std::string>& items);
    virtual void ShowItem(const std::string& item) = 0;

    Handle<Button> _nextButton;
    Handle<Button> _previousButton;

private:
    void Turn(int by);

    std::vector<std::string> shuffledItems;
    int _currentIndex = 0;
};

/// Hints on playing, told by the guide.
class AssetDownloadTipsScroll final : public ShuffledScroll {
public:
    static constexpr std::string_view TIPS_TEXT_KEY_HEAD = "ASSET_DOWNLOAD_TIPS_";

    AssetDownloadTipsScroll();
    static bool HasTips();
    /// Reads the tips, which follow the language.
    void StartScroll();

private:
    void ShowItem(const std::string& item) override;

    Handle<Label> _text;
    std::vector<std::string> _tips;
};

/// Views of the caverns.
class AssetDownloadImageScroll final : public ShuffledScroll {
public:
    AssetDownloadImageScroll();
    void StartScroll() { Start(_sprites); }

private:
    void ShowItem(const std::string& item) override;

    Handle<Image> _image;
    std::vector<std::string> _sprites;
};
