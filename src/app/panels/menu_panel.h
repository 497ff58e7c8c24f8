#pragma once

#include <functional>
#include <string>

#include "app/widgets/sheet_canvas.h"
#include "foundation/master/text.h"

/// A menu that fills the screen between the header and the menu bar. It starts hidden, and is hidden and shown again
/// rather than destroyed. A subclass builds its parts in its constructor and fills them in `Refresh`.
class MenuPanel : public SheetCanvas {
public:
    enum class Form {
        /// Opens over the other menus and blocks them, the menu bar included.
        Popup,
        /// Belongs to a button of the menu bar, and lies under the bar and the header.
        Tab,
        /// A low tab, over which the battle stays in sight.
        LowTab,
    };

    explicit MenuPanel(std::string title, Form form = Form::Popup);

    void Show();
    void Hide();
    bool IsShowing() const { return IsActive(); }
    /// Brings what it shows up to date.
    virtual void Refresh() {}

    /// What the close button does in place of `Hide`.
    void SetCloseAction(std::function<void()> action) { closeButton->OnClick(std::move(action)); }

    /// For a manager that does something only the first time it fills the panel.
    bool isInitialized = false;

private:
    Form form;
};
