/*
 * Opens the help on a topic and records the topic as seen under a key in the save data. The forms
 * for a single page wrap their keys in lists and pass them to the forms for several pages, so the
 * work is done there. The automatic way in checks the record first, while a tap on the button
 * opens the help regardless.
 */
#include "app/dialogs/help_dialog_button.h"

#include "app/dialogs/multi_guide_dialog.h"
#include "engine/core/text.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/instant_timer.h"

namespace {

constexpr Seconds firstTimeDelay = 0.3s;

// The topic "lab" is saved as "HELPDIALOG_LAB". Topics that differ only in case share one record.
std::string SeenKey(std::string_view topic) {
    return "HELPDIALOG_" + text::ToUpper(topic);
}

} // namespace

HelpDialogButton::HelpDialogButton(std::string key, std::string titleKey, std::string bodyKey, std::string imageName) {
    SetData(std::move(key), std::move(titleKey), std::move(bodyKey), std::move(imageName));
}

void HelpDialogButton::OnCreate() {
    // Show reads the fields at the tap, so a later SetData changes what the button opens.
    if (auto* button = GetNode().Get<Widget>()) button->OnClick([this] { Show(); });
}

void HelpDialogButton::SetData(std::string key, std::string titleKey, std::string bodyKey, std::string imageName) {
    _key = std::move(key);
    _titleKey = std::move(titleKey);
    _bodyKey = std::move(bodyKey);
    _imageName = std::move(imageName);
}

void HelpDialogButton::ShowDialog(std::string key, std::string titleKey, std::string bodyKey, std::string imageName) {
    ShowDialog(std::move(key), std::move(titleKey), Names{std::move(bodyKey)}, Names{std::move(imageName)});
}

void HelpDialogButton::ShowDialog(std::string key, std::string titleKey, Names bodyKeys, Names imageNames) {
    Spawn<MultiGuideDialog>().Show(Text(titleKey), std::move(imageNames), std::move(bodyKeys));
    // Marked once it is opened, not once it is read to the end.
    SaveKey(key);
}

void HelpDialogButton::CheckAndShowDialog(std::string key, std::string titleKey, std::string bodyKey,
                                          std::string imageName) {
    CheckAndShowDialog(std::move(key), std::move(titleKey), Names{std::move(bodyKey)}, Names{std::move(imageName)});
}

void HelpDialogButton::CheckAndShowDialog(std::string key, std::string titleKey, Names bodyKeys, Names imageNames) {
    if (HasKey(key)) return;
    // Captures copies, as the arguments are gone when the timer fires.
    InstantTimer::Instance().Wait(firstTimeDelay, [=] { ShowDialog(key, titleKey, bodyKeys, imageNames); });
}

bool HelpDialogButton::HasKey(std::string_view key) {
    return SaveWrapper::GetBool(SeenKey(key));
}

void HelpDialogButton::SaveKey(std::string_view key) {
    SaveWrapper::SetBool(SeenKey(key), true);
}
