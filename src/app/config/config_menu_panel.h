#pragma once

#include <map>

#include "app/config/config.h"
#include "app/panels/scroll_menu_panel.h"

class Slider;

/// The settings screen: a tile for each of the player's pages, the three volumes, and a list of switches and links.
class ConfigMenuPanel final : public ScrollMenuPanelMulti {
public:
    ConfigMenuPanel();

    void Refresh() override;

private:
    Widget& VolumeRow(Config::CONFIG_TYPE volume);

    std::map<Config::CONFIG_TYPE, Handle<Slider>> sliders;
};
