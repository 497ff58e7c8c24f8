#pragma once

#include "app/panels/scroll_menu_panel.h"

/// The presents that wait, each with its own button, over one that claims them all.
class PresentMenuPanel final : public ScrollMenuPanel {
public:
    PresentMenuPanel();

    /// Shows a spinner in place of the list, until the next refresh.
    void ShowLoading();
    void Refresh() override;

private:
    Handle<Widget> spinner;
    Handle<Button> allClaimButton;
};
