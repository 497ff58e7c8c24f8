/*
 * Two pagers, one of tips and one of pictures, share a base that shuffles their strings and keeps
 * the position. A derived class hands its list to `Start`, and the base calls back into `ShowItem`
 * with the string to display, at the start and after each turn. What the string means, a text or a
 * sprite path, is up to the derived class.
 */
#include "app/download/download_pages.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "foundation/master/string_master.h"
#include "foundation/master/text.h"

namespace {

constexpr int pictureCount = 3;
constexpr float pageHeight = 420;
constexpr float pictureHeight = 270;

// Pads the number to four digits, so 1 gives "ASSET_DOWNLOAD_TIPS_0001".
std::string TipKey(int number) {
    return fmt::format("{}{:04}", AssetDownloadTipsScroll::TIPS_TEXT_KEY_HEAD, number);
}

/// Each item draws a key from 1 to 9999 and they are sorted by it; items with equal keys keep their order.
std::vector<std::string> Shuffled(const std::vector<std::string>& items) {
    std::vector<std::pair<int, std::string>> keyed;
    keyed.reserve(items.size());
    for (const std::string& item : items) keyed.emplace_back(Random::Instance().Range(1, 10000), item);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> shuffled;
    shuffled.reserve(keyed.size());
    for (auto& [key, item] : keyed) shuffled.push_back(std::move(item));
    return shuffled;
}

} // namespace

ShuffledScroll::ShuffledScroll() {
    Height(pageHeight);
}

void ShuffledScroll::AddArrows() {
    Add(_previousButton =
            ui::IconButton("Sprite/ui/arrow_left").Named("previous").At(Anchor::Left).OnClick([this] { Turn(-1); }));
    Add(_nextButton =
            ui::IconButton("Sprite/ui/arrow_right").Named("next").At(Anchor::Right).OnClick([this] { Turn(1); }));
}

void ShuffledScroll::Start(const std::vector<std::string>& items) {
    shuffledItems = Shuffled(items);
    _currentIndex = 0;
    // A turn by 0 displays the first item without moving.
    Turn(0);
}

void ShuffledScroll::Turn(int by) {
    const int count = static_cast<int>(shuffledItems.size());
    if (count == 0) return;
    // Adding `count` keeps the left side from going negative, as `%` keeps the sign. With 3 items,
    // back from 0 gives (0 - 1 + 3) % 3 = 2, and on from 2 gives 6 % 3 = 0.
    _currentIndex = (_currentIndex + by + count) % count;
    ShowItem(shuffledItems[static_cast<std::size_t>(_currentIndex)]);
}

AssetDownloadTipsScroll::AssetDownloadTipsScroll() {
    Add(ui::Column(ui::Image("Sprite/servant_illust/servant_illust_1").Height(pictureHeight),
                   ui::Inset(_text = ui::Label().Centered().Grow()).Grow()));
    AddArrows();
}

bool AssetDownloadTipsScroll::HasTips() {
    return StringMasterManager::Instance().Has(TipKey(1));
}

void AssetDownloadTipsScroll::StartScroll() {
    _tips.clear();
    // Keys must run from 1 without a gap: if 0003 is missing, 0004 is not read.
    for (int number = 1; StringMasterManager::Instance().Has(TipKey(number)); ++number) {
        _tips.push_back(Text(TipKey(number)));
    }
    if (_tips.empty()) _tips.push_back(Text("UI_ASSET_DOWNLOAD_NO_TIPS"));
    Start(_tips);
}

void AssetDownloadTipsScroll::ShowItem(const std::string& item) {
    _text->SetText(item);
}

AssetDownloadImageScroll::AssetDownloadImageScroll() {
    Add(_image = ui::Image());
    AddArrows();
    for (int number = 1; number <= pictureCount; ++number) {
        _sprites.push_back(fmt::format("Sprite/download/picture_{}", number));
    }
}

void AssetDownloadImageScroll::ShowItem(const std::string& item) {
    _image->SetSprite(std::string_view(item));
}
