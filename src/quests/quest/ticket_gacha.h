#pragma once

#include <functional>
#include <string>

#include "app/panels/scroll_menu_panel.h"

/// How much of a material is held, on a button that leads to where it is spent. The count keeps itself up to date, and
/// so does the mark, which shows while `isAffordable`.
class MaterialButton final : public Button {
public:
    MaterialButton(int materialId, std::string caption, std::function<bool()> isAffordable);
};

/// The gachas of one type, which a material pays for: the champion gacha of the hard quests, or the bounty gacha.
class TicketGachaPanel final : public ScrollMenuPanel {
public:
    TicketGachaPanel(std::string title, std::string gachaType, int ticketId);

    /// Whether the tickets held pay for some draw.
    static bool IsAnyAffordable(const std::string& gachaType, int ticketId);

    void Refresh() override;

private:
    std::string gachaType;
};
