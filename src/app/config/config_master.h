#pragma once

#include <string>

#include "foundation/master/master_manager.h"

/// A button of the settings screen. They are shown in table order.
struct ConfigMaster {
    /// What it does: one of the four switches of `Config`, or an action of config_actions.cpp.
    std::string type;
    std::string title_key;
    std::string icon_sprite;
    /// 0 for the large tiles; anything else for the list below them.
    int section_index = 0;
    RECORD_FIELDS(type, title_key, icon_sprite, section_index)
};

using ConfigMasterTable = MasterTable<ConfigMaster>;

class ConfigMasterManager final : public MasterManager<ConfigMasterManager, ConfigMasterTable> {};
