/*
 * Builds a wide, closable help dialog from headed sections, which are added before it is shown.
 */
#include "app/dialogs/scroll_help_dialog.h"

#include "app/widgets/text_lines.h"

ScrollHelpDialog::ScrollHelpDialog(std::string title) : MenuDialog(SIZE::LARGE) {
    // The body stays empty because the sections carry the text.
    SetData(std::move(title), "", {Text("UI_BUTTON_CLOSE")}, true);
    Content().Gap(theme.gapLarge);
}

ScrollHelpDialog& ScrollHelpDialog::AddSection(std::string heading, std::string text) {
    AddContent(ui::Column(ui::Section(std::move(heading)), ui::Label(std::move(text))).Gap(theme.gapSmall));
    return *this;
}

void ScrollHelpDialog::Initialize() {
    SetScrollPos(1);
    Show();
}
