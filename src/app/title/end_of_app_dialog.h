#pragma once

#include "app/dialogs/menu_dialog.h"

/// Says that the service has ended. In Japanese, where the law asks for it, it also leads to the refund form.
class EndOfAppDialog final : public MenuDialog {
public:
    EndOfAppDialog();

private:
    void OnMainButtonDown();

    Handle<Widget> notice;
    Handle<Widget> scrollMenuPanel;
    /// The label of the one button.
    Handle<Label> buttonText;
    int count = 0;
};
