/*
 * Builds a one-column grid on its own canvas, sorted above the HUD, and hands out buttons for
 * their owners to switch on and off. OnCreate has to run first, since AddButton and Reach both go
 * through the column that it fills.
 */
#include "battle/stage/stage_side_bar.h"

#include <algorithm>

#include "engine/ui/grid.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"

namespace {

constexpr int overTheHud = 1;
/// Just below the bar of the money counters, so that four buttons end above the heads of the servants below them.
constexpr float topDrop = 96;
constexpr float buttonWidth = 104;
constexpr float pictureSide = 80;
constexpr float backingAlpha = 0.6f;
constexpr float captionFontSize = 19;

} // namespace

void StageSideBar::OnCreate() {
    Spawn<Canvas>(Sorting{layers::stage_ui, overTheHud})
        .Add(column = ui::Grid(1).Gap(theme.gapSmall).At(Anchor::TopLeft, {theme.gapSmall, -topDrop}));
}

Button& StageSideBar::AddButton(std::string name, std::string_view picture, std::string caption) {
    // Capped at the button's own width, so that a long translation cannot widen the column and
    // with it Reach.
    Label& label = ui::Label(std::move(caption), theme.outlined).FontSize(captionFontSize).MaxWidth(buttonWidth);
    Widget& face =
        ui::Stack(ui::Icon(picture, pictureSide)).Background(theme.circle.Tinted(theme.shade.WithAlpha(backingAlpha)));
    return column->Add(ui::Button(theme.bare, ui::Column(face, label).Gap(0).Centered())
                           .Named(std::move(name))
                           .Width(buttonWidth)
                           .Active(false));
}

float StageSideBar::Reach() const {
    const std::vector<Node*> buttons = column->Children();
    // The column's left gap would count even with no button showing, so an empty bar has to be
    // answered apart.
    if (std::ranges::none_of(buttons, [](const Node* button) { return button->IsActive(); })) return 0;
    return theme.gapSmall + column->GetSize().x;
}
