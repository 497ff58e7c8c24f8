/*
 * Shows a guide whose pages are all built up front and then only revealed in turn. Showing it
 * fills the stack of texts and the row of dots together, so one index stands for the same page in
 * both and in the list of pictures. The arrows and the first display go through the same method,
 * which checks the index before it changes anything.
 */
#include "app/dialogs/multi_guide_dialog.h"

#include <algorithm>

#include "app/widgets/text_lines.h"
#include "foundation/assets/sprite_loader.h"

namespace {

constexpr float dotSide = 18;
constexpr Color currentDot = Color::Rgb(0xfa6667);

} // namespace

MultiGuideDialog::MultiGuideDialog() {
    SetClosable();
    AddHeader(_titleImage = ui::Image().AlignX(Align::Center));
    // The texts lie on one another, so that the buttons stay under the finger as the pages turn.
    AddContent(_description = ui::Stack());
    _previous = ui::IconButton("Sprite/ui/arrow_left").Named("previous").OnClick([this] { OnPrevious(); });
    _next = ui::IconButton("Sprite/ui/arrow_right").Named("next").OnClick([this] { OnNext(); });
    AddFooter(_footer = ui::Row(_previous, _indicatorContainer = ui::Row().Centered().Grow(), _next));
    sheet->Gap(theme.gap);
}

void MultiGuideDialog::Show(std::string title, std::vector<std::string> imagePaths,
                            std::vector<std::string> descriptionKeys) {
    SetTitle(std::move(title));
    _imagePaths = std::move(imagePaths);
    for (const std::string& key : descriptionKeys) {
        _description->Add(ui::Message(Text(key)));
        _indicators.emplace_back(_indicatorContainer->Add(ui::Icon(theme.circle.sprite, dotSide)));
    }
    // A single page has nowhere to turn, so the arrows and dots go together.
    _footer->SetActive(descriptionKeys.size() > 1);
    TurnTo(0);
    MenuDialog::Show();
}

void MultiGuideDialog::TurnTo(int page) {
    const std::vector<Node*> texts = _description->Children();
    // A page needs both a text and a picture: 3 texts with 2 pictures make `last` 1. If either
    // list is empty it is -1, so even page 0 is refused.
    const int last = static_cast<int>(std::min(texts.size(), _imagePaths.size())) - 1;
    if (page < 0 || page > last) return;
    _currentIndex = page;
    const auto current = static_cast<std::size_t>(page);
    _titleImage->SetSprite(SpriteLoader::LoadSpecialDialog(_imagePaths[current]));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i]->visible = i == current;
        _indicators[i]->color = i == current ? currentDot : theme.black;
    }
    _previous->visible = page > 0;
    _next->visible = page < last;
}
