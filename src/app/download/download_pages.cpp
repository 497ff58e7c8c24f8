#include "app/download/download_pages.h"

#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "foundation/master/string_master.h"

namespace {

constexpr int pictureCount = 3;
constexpr float pageHeight = 420;
constexpr float pictureHeight = 270;

std::string TipKey(int number) {
    return fmt::format("{}{:04}", AssetDownloadTipsScroll::TIPS_TEXT_KEY_HEAD, number);
}

Widget& Tip(std::string tip) {
    return ui::Column(ui::Image("Sprite/servant_illust/servant_illust_1").Height(pictureHeight),
                      ui::Inset(ui::Label(std::move(tip)).Centered().Grow()).Grow());
}

std::vector<Handle<Widget>> Tips() {
    std::vector<Handle<Widget>> tips;
    for (int number = 1; StringMasterManager::Instance().Has(TipKey(number)); ++number) {
        tips.emplace_back(Tip(Text(TipKey(number))));
    }
    if (tips.empty()) tips.emplace_back(Tip("テキストなし"));
    return tips;
}

std::vector<Handle<Widget>> Pictures() {
    std::vector<Handle<Widget>> pictures;
    for (int number = 1; number <= pictureCount; ++number) {
        pictures.emplace_back(ui::Image(fmt::format("Sprite/download/picture_{}", number)));
    }
    return pictures;
}

} // namespace

ShuffledPages::ShuffledPages(std::vector<Handle<Widget>> unshuffled) : pages(std::move(unshuffled)) {
    Random::Instance().Shuffle(pages);
    Height(pageHeight);
    for (const Handle<Widget>& page : pages) Add(page);
    Add(ui::IconButton("Sprite/ui/arrow_left").Named("previous").At(Anchor::Left).OnClick([this] { Turn(-1); }));
    Add(ui::IconButton("Sprite/ui/arrow_right").Named("next").At(Anchor::Right).OnClick([this] { Turn(1); }));
    Turn(0);
}

void ShuffledPages::Turn(int by) {
    const int count = static_cast<int>(pages.size());
    _currentIndex = (_currentIndex + by + count) % count;
    for (int i = 0; i < count; ++i) pages[i]->SetActive(i == _currentIndex);
}

AssetDownloadTipsScroll::AssetDownloadTipsScroll() : ShuffledPages(Tips()) {}

bool AssetDownloadTipsScroll::HasTips() {
    return StringMasterManager::Instance().Has(TipKey(1));
}

AssetDownloadImageScroll::AssetDownloadImageScroll() : ShuffledPages(Pictures()) {}
