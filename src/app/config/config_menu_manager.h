#pragma once

#include <optional>

#include "app/config/config.h"
#include "app/panels/panel_manager.h"

class ConfigMenuPanel;
struct ConfigMaster;

/// Opens the settings screen from the header's button, and puts the saved settings into effect.
class ConfigMenuManager final : public PanelManager<ConfigMenuManager, ConfigMenuPanel> {
public:
    ConfigMenuManager();

    void ShowMenuPanel() override;
    void OnConfigButtonClick(const ConfigMaster& row);
    /// Applies and saves one of the three volumes.
    static void OnSliderValueChanged(Config::CONFIG_TYPE volume, float value);
    static void SendConfigValue();

    /// Whether one of the four switches is on, whichever way round its flag is saved.
    static bool IsOn(Config::CONFIG_TYPE setting);
    /// The switch that the row flips, if it is one.
    static std::optional<Config::CONFIG_TYPE> SwitchOf(const ConfigMaster& row);

private:
    void OnCreate() override;
    void Toggle(Config::CONFIG_TYPE setting);
};
