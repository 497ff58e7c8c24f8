#pragma once

#include <vector>

#include "app/panels/menu_panel.h"

struct BanData;

/// The STATUS panel: the battle's present figures, the lifetime totals, and what the player is banned from.
class PlayDataPanel final : public MenuPanel {
public:
    PlayDataPanel();

    void Refresh() override;
    /// Replaces the last section, so a late answer cannot list a ban twice.
    void SetBans(const std::vector<BanData>& bans);

private:
    Handle<Box> current;
    Handle<Box> totals;
    Handle<Box> banSection;
    Handle<Box> banLines;
};
