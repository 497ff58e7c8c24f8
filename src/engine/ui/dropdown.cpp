/*
 * Keeps the selected option as the caption of a button, and on a tap spawns a canvas of its own
 * with a scrolling list of rows, one for each option. A picked row closes that popup and goes
 * through `Select`, which calls back on a change, while `SetOptions` goes straight to `Show` and
 * stays silent. New options, a lost focus and disabling close the popup too, so that no list stays
 * up with outdated rows.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float tallestList = 440;

/// Has the focus while it is open, so that the back key closes it and nothing else.
class Popup final : public Canvas {
public:
    using Canvas::Canvas;

private:
    void OnFocusLost() override { Destroy(); }
};

// Climbs to the nearest node with a sorting of its own, starting at the given one. From layer 2,
// order 5 it returns layer 2, order 6.
Sorting JustAbove(const Node* node) {
    while (node && !node->sorting) node = node->Parent();
    const Sorting below = node ? *node->sorting : Sorting{};
    return {below.layer, below.order + 1};
}

} // namespace

Dropdown::Dropdown(std::vector<std::string> texts) : Chainable(theme.dropdown) {
    Caption().Plain().Grow();
    Content().Add(ui::Icon(theme.dropdownArrow.sprite, theme.iconTiny));
    SetOptions(std::move(texts));
}

Dropdown& Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    Show(selected);
    return *this;
}

Dropdown& Dropdown::Select(int index) {
    const int earlier = selected;
    Show(index);
    // Compares after `Show` has clamped the index: with three options and the last selected,
    // `Select(7)` calls nothing. The action is copied so that it may replace `changed` while it
    // runs.
    if (const auto action = changed; action && selected != earlier) action(selected);
    return *this;
}

Dropdown& Dropdown::OnChange(std::function<void(int)> action) {
    changed = std::move(action);
    return *this;
}

void Dropdown::Show(int index) {
    // Casting before subtracting matters: without options the upper bound is -1, which `max` lifts
    // to 0, instead of a huge unsigned number.
    selected = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(selected)]);
}

void Dropdown::Close() {
    if (popup) popup->Destroy();
}

void Dropdown::Activate() {
    if (options.empty()) return;
    ScrollView& list = ui::Scroll();
    Box& itemParent = list.Content().Gap(theme.gapTiny);
    for (int index = 0; const std::string& option : options) {
        Button& row = itemParent.Add(ui::Button(option, theme.tile).SetSelected(index == selected));
        row.Caption().Plain();
        row.OnClick([this, index] {
            Close();
            Select(index);
        });
        ++index;
    }

    const Rect place = CanvasBounds();
    // Canvas y grows upward from the centre. On a canvas 1280 high, a button whose foot is at -100
    // opens down, as -540 is above -640; one at -300 opens up from its top edge.
    const bool opensDown = place.min.y - tallestList > -canvasSize.y / 2;
    Widget& frame = ui::Stack(list).Background(theme.field).Padding(theme.gap).BlockTaps();
    frame.Width(place.Size().x).MaxHeight(tallestList);
    frame.Pin(opensDown ? Anchor::Top : Anchor::Bottom, Anchor::Center,
              {place.Center().x, opensDown ? place.min.y : place.max.y});

    popup = Spawn<Popup>(JustAbove(this)).With(ui::Cover(frame).Tint(theme.clear).OnClick([this] { Close(); }));
    // `Reveal` and the margin need the entry's place and size, which a list built just now gets
    // from this layout.
    list.ForceLayout();
    Widget& entry = *itemParent.Children()[static_cast<std::size_t>(selected)]->Get<Widget>();
    list.Reveal(entry, SCROLL_MARGIN * entry.GetSize().y);
    UiSystem::Instance().SetFocus(popup.Get());
}

Dropdown& ui::Dropdown(std::vector<std::string> options) {
    return Make<::Dropdown>(std::move(options));
}
