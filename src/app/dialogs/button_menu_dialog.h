#pragma once

#include "app/dialogs/menu_dialog.h"

/// A column of choices, numbered from 1.
class ButtonMenuDialog : public MenuDialog {
public:
    static ButtonMenuDialog& CreateInstance() { return Spawn<ButtonMenuDialog>(); }

    ButtonMenuDialog& SetData(const std::vector<std::string>& titles, bool isCanClose);
    /// The same under a heading.
    ButtonMenuDialog& SetData(std::string heading, const std::vector<std::string>& titles, bool isCanClose);
    /// By its place in the list, from 0. The others keep their numbers.
    void HideButton(int index);
};

/// The same for a long list, which scrolls before it fills the screen.
class ButtonScrollMenuDialog final : public ButtonMenuDialog {
public:
    ButtonScrollMenuDialog();
    static ButtonScrollMenuDialog& CreateInstance() { return Spawn<ButtonScrollMenuDialog>(); }
};
