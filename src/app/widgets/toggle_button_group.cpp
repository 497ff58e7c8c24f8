/*
 * Holds one selected index and redraws the buttons against it whenever it changes. A press selects
 * first, then tells the callback, then the button itself, so both find the new selection in place;
 * Select on its own redraws silently.
 */
#include "app/widgets/toggle_button_group.h"

void ToggleButtonGroup::Add(Button& button) {
    const int index = static_cast<int>(buttons.size());
    buttons.emplace_back(button.OnClick([this, index] { OnClick(index); }));
    Display(index);
}

void ToggleButtonGroup::Initialize(int defaultIndex, Callback callback) {
    clickButtonCallback = std::move(callback);
    Select(defaultIndex);
}

void ToggleButtonGroup::Select(int index) {
    selectedIndex = index;
    for (int i = 0; i < std::ssize(buttons); ++i) Display(i);
}

void ToggleButtonGroup::OnClick(int index) {
    // Looked up before the callback runs, since the callback may clear or refill the group.
    auto* groupButton = dynamic_cast<GroupButtonBase*>(buttons.at(static_cast<std::size_t>(index)).Get());
    Select(index);
    if (const Callback callback = clickButtonCallback) callback(index);
    if (groupButton) groupButton->OnButtonClick();
}

void ToggleButtonGroup::Display(int index) {
    Button* button = buttons[static_cast<std::size_t>(index)].Get();
    if (auto* groupButton = dynamic_cast<GroupButtonBase*>(button)) {
        groupButton->SetFrame(index == selectedIndex);
    } else if (button) {
        button->SetSelected(index == selectedIndex);
    }
}
