#pragma once

#include "app/panels/scroll_menu_panel.h"

class DeckBar;

/// The ARTIFACT tab: the frames of the current deck with the next one to open, and below them the artifacts in storage.
class ArtifactPanel final : public ScrollMenuPanelMulti {
public:
    ArtifactPanel();

    void Refresh() override;

private:
    void RefreshFrames(std::vector<int> ids);
    void RefreshStorage(const std::vector<int>& equippedIds);

    Handle<DeckBar> deckBar;
    Handle<Label> damageText;
};
