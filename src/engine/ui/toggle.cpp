/*
 * Turns taps into a change of state and then a call back, for single toggles and for rows of tabs.
 * Both go through the setters `SetOn` and `Select`, which update the picture silently, so code can
 * set a state without hearing of it.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

Toggle::Toggle(std::string text, const ToggleStyle& style) : Chainable(theme.bare), toggleStyle(style) {
    Content().JustifyItems(Justify::Start).Gap(theme.gap).Add(mark = ui::Image(style.off));
    mark->MinWidth(mark->GetSprite().Size().x);
    if (!text.empty()) SetText(std::move(text));
}

Toggle& Toggle::SetOn(bool value) {
    on = value;
    mark->SetSprite(on ? toggleStyle.on : toggleStyle.off);
    if (!on || !toggleStyle.exclusive || !Parent()) return *this;
    for (Node* sibling : Parent()->Children()) {
        auto* other = dynamic_cast<Toggle*>(sibling);
        // A sibling switched off here returns before its own loop, so the recursion goes one level
        // deep. Check boxes under the same parent are not exclusive and keep their state.
        if (other && other != this && other->toggleStyle.exclusive) other->SetOn(false);
    }
    return *this;
}

Toggle& Toggle::OnChange(std::function<void(bool)> action) {
    changed = std::move(action);
    return *this;
}

void Toggle::Activate() {
    if (on && toggleStyle.exclusive) return;
    SetOn(!on);
    // A copy, since the action may replace `changed`.
    if (const auto action = changed) action(on);
}

Tabs::Tabs(const std::vector<std::string>& titles) : Chainable(Axis::Horizontal) {
    Equal().Gap(theme.gapSmall).AlignItems(Align::Stretch);
    for (const std::string& title : titles) {
        // Taken before the button is added, so the first tab gets 0.
        const int index = static_cast<int>(buttons.size());
        buttons.emplace_back(Add(ui::Button(title, theme.tab).Named("tab" + std::to_string(index))));
        buttons.back()->OnClick([this, index] {
            if (index == selected) return;
            Select(index);
            if (const auto action = changed) action(index);
        });
    }
    Select(0);
}

Tabs& Tabs::Select(int index) {
    selected = index;
    for (int i = 0; i < std::ssize(buttons); ++i) Tab(i).SetSelected(i == index);
    return *this;
}

Tabs& Tabs::OnChange(std::function<void(int)> action) {
    changed = std::move(action);
    return *this;
}

Toggle& ui::Toggle(std::string text, const ToggleStyle& style) {
    return Make<::Toggle>(std::move(text), style);
}

Tabs& ui::Tabs(const std::vector<std::string>& titles) {
    return Make<::Tabs>(titles);
}
