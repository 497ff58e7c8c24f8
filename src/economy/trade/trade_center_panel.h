#pragma once

#include "app/panels/scroll_menu_panel.h"

/// The offers, as three shelves: servants, artifacts and materials.
class TradeCenterPanel final : public ScrollMenuPanelMulti {
public:
    TradeCenterPanel();

    void Refresh() override;

private:
    /// Returns the label for its period.
    Label& AddShelf(std::string heading);

    Handle<Label> servantDateText;
    Handle<Label> artifactDateText;
};
