#pragma once

#include "app/panels/scroll_menu_panel.h"

/// The menu bar's gacha panel: the preview, the gachas sold for crystals, and last the way into the trade center.
class GachaPanel final : public ScrollMenuPanel {
public:
    GachaPanel();

    void Refresh() override;
};
