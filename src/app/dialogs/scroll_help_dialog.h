#pragma once

#include "app/dialogs/menu_dialog.h"

/// A long explanation in sections.
///
///     Spawn<ScrollHelpDialog>(title).AddSection(heading, text).AddSection(heading2, text2).Initialize();
class ScrollHelpDialog : public MenuDialog {
public:
    explicit ScrollHelpDialog(std::string title);

    ScrollHelpDialog& AddSection(std::string heading, std::string text);
    /// Shows it from the top.
    void Initialize();
    void Close() { MenuDialog::Hide(); }
};
