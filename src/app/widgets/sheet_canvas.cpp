/*
 * Builds a sheet on its cover and keeps headers, content and footers in order by placing new
 * children before a landmark. Headers go before the scroll view and footers before footerEnd, so
 * each group keeps the order in which it was added. The scroll view sleeps until a subclass or
 * caller asks for the content.
 */
#include "app/widgets/sheet_canvas.h"

#include <algorithm>

#include "app/dialogs/menu_dialog.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"

namespace {

constexpr Seconds popLength = 0.2s;
constexpr float cornerButtonInset = 34;
constexpr float widestTitlePlate = 440; // clear of the buttons on the corners

Button& CornerButton(std::string_view picture, Anchor corner) {
    const float inward = corner == Anchor::TopLeft ? cornerButtonInset : -cornerButtonInset;
    return ui::IconButton(picture, theme.bare).Straddle(corner, {inward, -theme.gapSmall});
}

} // namespace

SheetCanvas::SheetCanvas(Sorting drawnAt) : Canvas(drawnAt) {
    Add(cover = ui::Cover());
    Add(sheet = ui::TitledPanel(scrollRect = ui::Scroll().Active(false),
                                titleText = ui::TitlePlate().MaxWidth(widestTitlePlate).Active(false),
                                closeButton = CornerButton("Sprite/ui/close", Anchor::TopRight).Named("close")));
    closeButton->SetActive(false);
    // The title plate follows the scroll view among the children, so footers land between the two.
    footerEnd = titleText;
    // Leaves room for the badges of the first row and the shadow of the last.
    scrollRect->Content().Padding(0, theme.gapSmall);
}

void SheetCanvas::SetTitle(std::string title) {
    titleText->ShowText(std::move(title));
}

Button& SheetCanvas::AddHelpButton(std::function<void()> action) {
    return sheet->Add(CornerButton("Sprite/ui/help", Anchor::TopLeft).Named("help").OnClick(std::move(action)));
}

void SheetCanvas::BringToFront() {
    sorting = Sorting{layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()};
}

void SheetCanvas::PopIn(float fromScale) {
    sheet->StopTasks();
    sheet->scale = Vec2(fromScale);
    Tween(sheet).ScaleTo(1, popLength).Ease(Ease::OutBack).InRealTime();
}

void SheetCanvas::Insert(Node& child, Node& before) {
    const std::vector<Node*> siblings = sheet->Children();
    // The child is already in the sheet when it gets here. It takes the landmark's index and
    // pushes the landmark back by one: a landmark at 2 moves to 3.
    child.SetSiblingIndex(static_cast<std::size_t>(std::ranges::find(siblings, &before) - siblings.begin()));
}
