#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

/// A check box, a radio button or a switch, with an optional caption. Radio buttons of one parent form a group.
class Toggle final : public Chainable<Toggle, Button> {
public:
    Toggle(std::string text, const ToggleStyle& style);

    /// Does not call back.
    Toggle& SetOn(bool value);
    bool IsOn() const { return on; }
    /// When the player switches it. Of a group, only the one that was tapped calls back.
    Toggle& OnChange(std::function<void(bool)> action);

private:
    void Activate() override;

    ToggleStyle toggleStyle;
    Handle<Image> mark;
    std::function<void(bool)> changed;
    bool on = false;
};

/// A row of equal tabs of which one is selected, at first the first. They are named "tab0", "tab1" and so on.
class Tabs final : public Chainable<Tabs, Box> {
public:
    explicit Tabs(const std::vector<std::string>& titles);

    /// Does not call back.
    Tabs& Select(int index);
    int Selected() const { return selected; }
    /// When the player picks another tab.
    Tabs& OnChange(std::function<void(int)> action);
    Button& Tab(int index) { return *buttons.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Handle<Button>> buttons;
    std::function<void(int)> changed;
    int selected = 0;
};

namespace ui {

::Toggle& Toggle(std::string text = {}, const ToggleStyle& style = theme.checkBox);
::Tabs& Tabs(const std::vector<std::string>& titles);

} // namespace ui
