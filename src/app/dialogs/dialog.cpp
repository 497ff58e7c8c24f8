/*
 * Passes titles and button labels on to the platform's message box. The plain form has no second
 * label and no callback, so it reports nothing back.
 */
#include "app/dialogs/dialog.h"

#include "foundation/master/text.h"
#include "platform/message_box.h"

void Dialog::ShowNormalDialog(std::string title, std::string message) {
    platform::MessageBox::Instance().Show({std::move(title), std::move(message), Text("UI_BUTTON_OK"), ""});
}

void Dialog::ShowSelectDialog(std::string title, std::string yesText, std::string noText,
                              std::function<void(bool)> callback) {
    // The question stands in the title alone.
    platform::MessageBox::Instance().Show({std::move(title), "", std::move(yesText), std::move(noText)},
                                          std::move(callback));
}
