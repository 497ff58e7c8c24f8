#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

/// Shows one of several texts, and opens a list of them all when tapped. The texts are drawn plain.
class Dropdown final : public Chainable<Dropdown, Button> {
public:
    explicit Dropdown(std::vector<std::string> texts);

    /// Keeps the selected index where it still exists, and does not call back.
    Dropdown& SetOptions(std::vector<std::string> texts);
    const std::vector<std::string>& Options() const { return options; }
    /// Calls back if the index changes, as when the player picks it.
    Dropdown& Select(int index);
    int Selected() const { return selected; }
    Dropdown& OnChange(std::function<void(int)> action);

private:
    /// How much of the list shows beyond the selected entry when the list opens, in entries.
    static constexpr float SCROLL_MARGIN = 0.3f;

    void Activate() override;
    void OnDisable() override { Close(); }
    void Close();
    void Show(int index);

    std::vector<std::string> options;
    std::function<void(int)> changed;
    Handle<Widget> popup;
    int selected = 0;
};

namespace ui {

::Dropdown& Dropdown(std::vector<std::string> options = {});

} // namespace ui
