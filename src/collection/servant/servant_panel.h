#pragma once

#include <vector>

#include "app/panels/menu_panel.h"
#include "collection/servant/user_servant_data.h"

class DeckBar;
class EmptyNote;
class ListView;
class ServantSelectButton;

/// The SERVANT tab: the current deck above, and the servants outside it below. Journeys find the frames as "#frame_0"
/// to "#frame_6".
class ServantPanel final : public MenuPanel {
public:
    ServantPanel();

    void Refresh() override;
    /// The frames shake until the next tap, which puts the servant into the one that it hits, if any.
    void StartServantSetMode(int servantId);

private:
    void OnDisable() override { setModeSelectingId = 0; }

    Widget& MakeFrames();
    Widget& MakeListHeading();
    Widget& MakeList();

    void RefreshFrames();
    void RefreshList();
    static void OnSortButton();
    static void OnFilterButton();
    void OnInDeckButtonClick(const ServantSelectButton& buttonObj);
    /// Puts the servant that is being placed into that frame.
    void OnInDeckButtonClickInSetMode(const ServantSelectButton& buttonObj) const;
    static void OnOutDeckButtonClick(const ServantSelectButton& buttonObj);
    Routine WatchSetMode();
    void ShowSetMode(bool on);

    Handle<DeckBar> deckBar;
    std::vector<Handle<ServantSelectButton>> deckButtonList;
    Handle<Label> deckAllAttackNumText;
    Handle<Label> outDeckSelectScrollBoxTitleText;
    Handle<Widget> outDeckSelectScrollBox;
    Handle<ListView> list;
    Handle<EmptyNote> emptyText;
    Handle<Box> selectModeScrollBox;

    std::vector<UserServantData> outDeckServants;
    /// 0 outside the set mode.
    int setModeSelectingId = 0;
};
