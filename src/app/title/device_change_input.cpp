/*
 * Builds an OK and cancel dialog with two filtered text fields and passes both texts on when OK is
 * pressed. The constructor wires everything up, but `OnInputFinished` is read only at the press,
 * so the creator can set it afterwards.
 */
#include "app/title/device_change_input.h"

#include "engine/core/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"

namespace {

constexpr int longestEntry = 20;

bool IsLetterOrDigit(char32_t typed) {
    return (typed >= '0' && typed <= '9') || (typed >= 'a' && typed <= 'z') || (typed >= 'A' && typed <= 'Z');
}

} // namespace

DeviceChangeInput::DeviceChangeInput() {
    TextInput& userId = ui::TextInput().Named("userId").Limit(longestEntry).DigitsOnly();
    TextInput& password = ui::TextInput().Named("password").Limit(longestEntry).Filter(IsLetterOrDigit);
    password.OnChange([&password](const std::string& typed) {
        // Typing AB12 leaves ab12. The comparison leaves lower-case text alone, so the handler
        // does not keep setting it.
        if (text::ToLower(typed) != typed) password.SetText(text::ToLower(typed));
    });

    SetDataOkCancelDialog(Text("UI_DEVICE_CHANGE_TITLE"), Text("UI_DEVICE_CHANGE_BODY"));
    AddContent(ui::Lines(ui::Label(Text("UI_DEVICE_CHANGE_USER_ID"), theme.caption), userId),
               ui::Lines(ui::Label(Text("UI_DEVICE_CHANGE_PASSWORD"), theme.caption), password));
    Show([this, &userId, &password](int pressed) {
        if (pressed == ok && OnInputFinished) OnInputFinished(userId.GetText(), password.GetText());
    });
}
