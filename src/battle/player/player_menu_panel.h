#pragma once

#include "app/panels/scroll_menu_panel.h"

/// The PLAYER panel: the attack row, a row per skill frame in use or next in line, and the prestige row.
class PlayerMenuPanel final : public ScrollMenuPanel {
public:
    PlayerMenuPanel();

    void Refresh() override;
    /// Only what depends on the coins and the stage: the buttons, the "NEW" marks and the prestige row.
    void UpdateLvUpButtonStatus();
};
