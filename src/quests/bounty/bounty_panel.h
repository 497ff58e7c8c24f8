#pragma once

#include "app/panels/scroll_menu_panel.h"

class HelpDialogButton;
class TicketGachaPanel;

/// The bounty menu: the stamina and the way to the gacha, over the open events. Between events it leads to the last
/// one's leaderboard and board.
class BountyPanel final : public ScrollMenuPanel {
public:
    BountyPanel();

    /// Joins a team in each open event, and brings its wanted list up to date.
    void Refresh() override;
    void ShowFirstHelp();
    bool HideGacha();

private:
    void OnGachaButtonClick();

    Handle<HelpDialogButton> help;
    Handle<Widget> lastEventButtons;
    Handle<TicketGachaPanel> gachaPanel;
};
