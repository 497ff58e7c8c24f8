#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"

/// A member of a `ToggleButtonGroup` that draws its own selected state or acts on its own press.
class GroupButtonBase : public Button {
public:
    explicit GroupButtonBase(const ButtonStyle& style = theme.tile) : Button(style) {}

    virtual void SetFrame(bool isSelected) { SetSelected(isSelected); }
    virtual void OnButtonClick() {}
};

/// Makes buttons, wherever they lie, into a choice of one. It is a member of the screen that holds them. For a plain
/// row of tabs, `ui::Tabs` is shorter.
class ToggleButtonGroup final {
public:
    static constexpr int none = -1;
    using Callback = std::function<void(int index)>;

    ToggleButtonGroup() = default;
    ToggleButtonGroup(const ToggleButtonGroup&) = delete;
    ToggleButtonGroup& operator=(const ToggleButtonGroup&) = delete;

    /// Gives the button the next index and takes over its click. `theme.tab` and `theme.tile` show the selection.
    /// It returns nothing on purpose: as arguments of one call, several of these would run in no fixed order.
    void Add(Button& button);
    /// The same for each button of a row or a grid, which it returns to be placed.
    template <std::derived_from<Widget> Container>
    Container& AddAll(Container& container) {
        for (Node* child : container.Children()) {
            if (auto* button = dynamic_cast<Button*>(child)) Add(*button);
        }
        return container;
    }
    /// The callback hears every press, also that of the button already selected.
    void Initialize(int defaultIndex, Callback callback = {});
    /// Forgets the buttons, before others are added.
    void Clear() { buttons.clear(); }

    int SelectedIndex() const { return selectedIndex; }
    /// Does not call back.
    void Select(int index);
    void Unselect() { Select(none); }
    void OnClick(int index);

private:
    void Display(int index);

    std::vector<Handle<Button>> buttons;
    Callback clickButtonCallback;
    int selectedIndex = none;
};
