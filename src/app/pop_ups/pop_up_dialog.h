#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/widgets/sheet_canvas.h"

/// The base of the dialogs that open by themselves. One is shown, and holds the stage, from the moment it is made. Its
/// buttons go by name, for journeys too: "#yes", "#no", "#close".
class PopUpDialog : public SheetCanvas, public IDialogClose {
public:
    using Callback = std::function<void()>;

    virtual void OnButtonClick(std::string_view buttonName) = 0;
    /// Lets the stage go, and calls back.
    bool Hide() override;

protected:
    PopUpDialog(std::string pauseReason, Callback onClose);

    Button& NamedButton(std::string buttonName, std::string title, const ButtonStyle& style);
    void AddYesNoButtons(std::string yesTitle, std::string noTitle);
    void OnCreate() override;

private:
    std::string reason;
    Callback closeCallback;
};
