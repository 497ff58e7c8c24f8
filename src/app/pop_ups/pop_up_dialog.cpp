/*
 * Holds the stage from the dialog's creation until `Hide`, and passes presses by name to
 * `OnButtonClick`, which a subclass answers.
 */
#include "app/pop_ups/pop_up_dialog.h"

#include <utility>

#include "battle/clock/stage_pause.h"

namespace {

constexpr float openingScale = 0.8f;
/// A pop-up arrives while the player is busy tapping, and one of those taps must not answer it.
constexpr Seconds deafAtFirst = 0.8s;

} // namespace

PopUpDialog::PopUpDialog(std::string pauseReason, Callback onClose)
    : SheetCanvas({}), reason(std::move(pauseReason)), closeCallback(std::move(onClose)) {
    BringToFront();
    sheet->Width(theme.dialogWidth).MaxHeight(theme.dialogMaxHeight);
    // Goes by name like the others, so a subclass must handle "close" or the button does nothing.
    closeButton->OnClick([this] { OnButtonClick("close"); });
}

void PopUpDialog::OnCreate() {
    StagePause::Hold(reason, StagePause::modal);
    PopIn(openingScale);
    // A clear cover over the dialog, there to take the first taps, and removed after 0.8 seconds.
    Cover& shield = Add(ui::Cover().Tint(theme.clear));
    AfterRealTime(deafAtFirst, [&shield] { shield.Destroy(); });
}

Button& PopUpDialog::NamedButton(std::string buttonName, std::string title, const ButtonStyle& style) {
    return ui::Button(std::move(title), style).Named(buttonName).OnClick([this, buttonName] {
        OnButtonClick(buttonName);
    });
}

void PopUpDialog::AddYesNoButtons(std::string yesTitle, std::string noTitle) {
    AddFooter(ui::Row(NamedButton("no", std::move(noTitle), theme.secondary),
                      NamedButton("yes", std::move(yesTitle), theme.primary))
                  .Equal());
}

bool PopUpDialog::Hide() {
    Destroy();
    StagePause::Release(reason);
    // The member is emptied before the call, so a second `Hide` does not call back again. The
    // stage is released first, so the callback no longer finds this dialog's hold.
    if (const Callback callback = std::exchange(closeCallback, nullptr)) callback();
    return true;
}
