#pragma once

#include "app/panels/scroll_menu_panel.h"
#include "collection/book/dictionary_manager.h"

class AttentionBadge;
class Tabs;

/// The book's pages: a tab of servants and one of artifacts, with those not owned darkened.
class DictionaryPanel final : public ScrollMenuPanelMulti {
public:
    DictionaryPanel();

    /// Both tabs get their counts, and that one its entries.
    void Fill(DictionaryManager::TYPE shown);
    void SetRewardMark(bool isOn);

private:
    void FillServants(bool isShown);
    void FillArtifacts(bool isShown);

    Handle<Tabs> tabs;
    Handle<Box> sortFilterButtons;
    Handle<AttentionBadge> rewardMark;
};

/// The current goal of each tab.
class DictionaryRewardPanel final : public ScrollMenuPanel {
public:
    DictionaryRewardPanel();

    void Refresh() override;
};
