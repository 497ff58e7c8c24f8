/*
 * Makes one numbered button for each title and puts them in the dialog's content, not in its
 * footer. Taps are reported through MenuDialog's own numbering.
 */
#include "app/dialogs/button_menu_dialog.h"

namespace {

constexpr float longListHeight = 720; // cuts a button in half, which shows that there are more

} // namespace

ButtonMenuDialog& ButtonMenuDialog::SetData(const std::vector<std::string>& titles, bool isCanClose) {
    for (const std::string& title : titles) {
        AddContent(NumberButton(ui::Button(title, title == Text("UI_BUTTON_CANCEL") ? theme.secondary : theme.accent)));
    }
    SetClosable(isCanClose);
    return *this;
}

ButtonMenuDialog& ButtonMenuDialog::SetData(std::string heading, const std::vector<std::string>& titles,
                                            bool isCanClose) {
    SetTitle(std::move(heading));
    return SetData(titles, isCanClose);
}

void ButtonMenuDialog::HideButton(int index) {
    // Places count from 0 and buttons from 1, so index 2 hides button 3. An index outside the list
    // does nothing.
    if (index >= 0 && index < TotalButtonCount()) GetButton(index + 1).SetActive(false);
}

ButtonScrollMenuDialog::ButtonScrollMenuDialog() {
    sheet->MaxHeight(longListHeight);
}
