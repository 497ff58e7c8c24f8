/*
 * Builds a sheet with a caption, a text field and two buttons, and reports the result once through
 * the enter callback. Both buttons and Cancel end in OnButtonClick, which calls back and then
 * closes the sheet. Hide on its own closes it in silence.
 */
#include "app/dialogs/input_canvas.h"

#include <utility>

#include "engine/ui/text_input.h"
#include "foundation/master/text.h"

namespace {

constexpr float openingScale = 0.9f;

} // namespace

InputCanvas::InputCanvas() : SheetCanvas({}) {
    // The name given here is also what OnButtonClick receives, so renaming "cancel" would make
    // that button report the typed text.
    const auto button = [this](std::string buttonName, std::string_view key, const ButtonStyle& style) -> Button& {
        return ui::Button(Text(key), style).Named(buttonName).OnClick([=, this] { OnButtonClick(buttonName); });
    };
    BringToFront();
    sheet->Width(theme.dialogWidth).MaxHeight(theme.dialogMaxHeight);
    AddContent(descText = ui::Label().Centered());
    AddFooter(
        inputField = ui::TextInput().Named("input"),
        ui::Row(button("cancel", "UI_BUTTON_CANCEL", theme.secondary), button("ok", "UI_BUTTON_OK", theme.primary))
            .Equal());
}

void InputCanvas::OnStart() {
    PopIn(openingScale);
    inputField->BeginEditing();
}

InputCanvas& InputCanvas::SetDescText(std::string text) {
    descText->SetText(std::move(text));
    return *this;
}

InputCanvas& InputCanvas::SetDefaultText(std::string_view text) {
    inputField->SetText(text);
    return *this;
}

InputCanvas& InputCanvas::SetCharacterLimit(int limit) {
    inputField->Limit(limit);
    return *this;
}

InputCanvas& InputCanvas::SetEnterCallback(Callback callback) {
    enterCallback = std::move(callback);
    return *this;
}

void InputCanvas::OnButtonClick(std::string_view buttonName) {
    // Taken out before the call, so one callback cannot run twice. Without a callback the sheet
    // just closes.
    if (const Callback callback = std::exchange(enterCallback, nullptr)) {
        // OK on an empty field gives the same empty text as cancelling, so the callback cannot
        // tell the two apart.
        callback(buttonName == "cancel" ? "" : inputField->GetText());
    }
    Hide();
}

bool InputCanvas::Cancel() {
    OnButtonClick("cancel");
    return true;
}
