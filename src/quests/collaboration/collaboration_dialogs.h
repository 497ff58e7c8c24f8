#pragma once

#include <array>

#include "app/dialogs/menu_dialog.h"
#include "quests/collaboration/collaboration_master.h"
#include "quests/collaboration/cropro_answers.h"

/// The two kinds of campaign, a tab for each: the server's as banners, and the partner events as buttons.
class CollaborationEventListDialog final : public MenuDialog {
public:
    CollaborationEventListDialog();
    static void Open() { Spawn<CollaborationEventListDialog>().Show(); }

    void OnTab(int index);

private:
    std::array<Handle<Widget>, 2> pages;
};

/// What the dialogs of one campaign share: they stay empty until the server has answered, and have a button to join.
class CollaborationDialog : public MenuDialog {
protected:
    explicit CollaborationDialog(std::string title);

    void BeginLoading();
    void EndLoading();
    /// Makes `acceptButton`.
    Button& MakeAcceptButton(bool isJoined, std::function<void()> onAccept);
    void ShowJoined();

private:
    void OnDestroy() override { EndLoading(); }

    Handle<Canvas> loadingCover;
    Handle<Button> acceptButton;
};

/// A partner event, with the orders that are counted in this game.
class CollaborationOtherDialog final : public CollaborationDialog {
public:
    explicit CollaborationOtherDialog(const CollaborationEventMaster& event);
    static void Open(const CollaborationEventMaster& event);

    /// Sends the cleared triggers again, in case a post was lost, and asks whether the player has joined.
    void DisplayUpdate();
    void OnAcceptButton();

private:
    void Fill(bool isJoined);
    void ListOrders();

    const CollaborationEventMaster& master;
    Handle<Box> orderList;
};

/// A campaign of the server, with the missions that the server keeps and rewards.
class CollaborationServerDialog final : public CollaborationDialog {
public:
    explicit CollaborationServerDialog(GetCroproCampaignsRequest shown);
    static void Open(const GetCroproCampaignsRequest& campaign);

    void OrderUpdate();
    void OnAcceptButton();
    void OnInstallBanner() const;

private:
    void Fill(const CroproGetRewardsRespons& answer);

    GetCroproCampaignsRequest campaign;
};
