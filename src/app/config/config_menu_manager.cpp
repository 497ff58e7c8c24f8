/*
 * Runs the settings menu: it opens on the stage's CONFIG button, holds the battle, and sends
 * changes on to the subsystems they concern. Config keeps the saved values; SendConfigValue pushes
 * them to audio, notifications, battery and vibration, both at creation and after a switch is
 * toggled. A button press either toggles a switch or is left to RunConfigAction.
 */
#include "app/config/config_menu_manager.h"

#include "app/audio/audio_manager.h"
#include "app/config/config_actions.h"
#include "app/config/config_master.h"
#include "app/config/config_menu_panel.h"
#include "app/dialogs/menu_dialog.h"
#include "app/events/notification_manager.h"
#include "app/reminders/local_notification.h"
#include "battle/clock/stage_pause.h"
#include "foundation/device/battery_mode.h"
#include "foundation/device/vibration.h"

namespace {

using enum Config::CONFIG_TYPE;

constexpr const char* STAGE_STATE_FLAG_NAME = "CONFIG_MENU";

} // namespace

ConfigMenuManager::ConfigMenuManager() : PanelManager(STAGE_STATE_FLAG_NAME) {}

void ConfigMenuManager::OnCreate() {
    NotificationManager::Regist<OnStageUIButtonClick>(*this, [this](const OnStageUIButtonClick& click) {
        if (click.BUTTON_NAME == "CONFIG") ShowMenuPanel();
    });
    SendConfigValue();
}

void ConfigMenuManager::ShowMenuPanel() {
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::modal);
    PanelManager::ShowMenuPanel();
}

// Repeating this with unchanged volumes leaves the mute flags alone, since AudioManager alters
// them only on a step to or from zero.
void ConfigMenuManager::SendConfigValue() {
    AudioManager::Instance().SetBgmVolume(Config::GetConfigValue(BGM));
    AudioManager::Instance().SetSeVolume(Config::GetConfigValue(SE));
    AudioManager::Instance().SetVoiceVolume(Config::GetConfigValue(VOICE));
    LocalNotification::SetMuteMode(!IsOn(NOTIFICATION));
    BatteryMode::SetBatteryMode(IsOn(LOW_BATTERY) ? BatteryMode::MODE::LOW : BatteryMode::MODE::HIGH);
    Vibration::SetMode(IsOn(VIBRATION));
}

void ConfigMenuManager::OnSliderValueChanged(Config::CONFIG_TYPE volume, float value) {
    AudioManager& audio = AudioManager::Instance();
    if (volume == BGM) audio.SetBgmVolume(value);
    if (volume == SE) audio.SetSeVolume(value);
    if (volume == VOICE) audio.SetVoiceVolume(value);
    Config::SetConfigValue(volume, value);
}

bool ConfigMenuManager::IsOn(Config::CONFIG_TYPE setting) {
    // Ask here instead of reading the saved flag, which has two meanings: a clear one gives true
    // for ROULETTE but false for VIBRATION.
    return setting == LOW_BATTERY || setting == VIBRATION ? Config::GetDisableFlag(setting) : Config::GetFlag(setting);
}

std::optional<Config::CONFIG_TYPE> ConfigMenuManager::SwitchOf(const ConfigMaster& row) {
    for (const Config::CONFIG_TYPE setting : {NOTIFICATION, LOW_BATTERY, VIBRATION, ROULETTE}) {
        // The row's type must be spelled exactly like the enumerator; otherwise the row is taken
        // for an action.
        if (row.type == EnumName(setting)) return setting;
    }
    return std::nullopt;
}

void ConfigMenuManager::OnConfigButtonClick(const ConfigMaster& row) {
    if (const auto setting = SwitchOf(row)) {
        Toggle(*setting);
    } else {
        RunConfigAction(row.type);
    }
}

void ConfigMenuManager::Toggle(Config::CONFIG_TYPE setting) {
    // Flipping the raw flag reverses either kind of switch, whichever way it is read.
    Config::SetDisableFlag(setting, !Config::GetDisableFlag(setting));
    SendConfigValue();

    // Read after the flip, so the dialogs report the new state.
    const bool on = IsOn(setting);
    if (setting == LOW_BATTERY) {
        MenuDialog::SimpleShow(
            Text("UI_DIALOG_LOW_BATTERY_CHANGE_TITLE", Text(on ? "UI_CONFIG_FLAG_ON" : "UI_CONFIG_FLAG_OFF")),
            Text(on ? "UI_DIALOG_LOW_BATTERY_ON" : "UI_DIALOG_LOW_BATTERY_OFF"));
    }
    if (setting == ROULETTE && !on) MenuDialog::SimpleShow(Text("UI_DIALOG_CONFIG_ROULETTE_DESC"));
    UpdateMenuPanel();
}
