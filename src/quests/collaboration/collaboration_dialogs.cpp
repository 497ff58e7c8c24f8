/*
 * Builds the list of collaborations, in one tab for the server's campaigns and one for the events
 * of the master data, and a dialog for each kind. Both of those dialogs open empty under a loading
 * cover, ask the server how the player stands, and fill themselves from the answer. They share the
 * cover and the accept button through a common base. Accepting reports the join and locks the
 * button at once, without waiting for an answer.
 */
#include "quests/collaboration/collaboration_dialogs.h"

#include "app/covers/loading_cover_canvas.h"
#include "app/rewards/resource_container.h"
#include "app/widgets/text_lines.h"
#include "engine/core/text.h"
#include "engine/ui/toggle.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "platform/url_opener.h"
#include "quests/collaboration/collaboration_event_manager.h"
#include "quests/collaboration/collaboration_order_manager.h"

namespace {

// The name picks one picture out of the campaign's own asset bundle, so each campaign brings its
// banners under the same names.
Image& Picture(const GetCroproCampaignsRequest& campaign, std::string_view name) {
    return ui::Image(AssetBundleCache::Instance().LoadCollaboration(campaign.assetbundle_name, name));
}

// Without an end date the line is still returned but inactive, so callers can add it without a
// check of their own.
Widget& Period(std::string_view end) {
    const std::string date = DateUtil::GetCurrentYearDateTimeAsJst(end).Format("yyyy/MM/dd HH:mm");
    return ui::Message(Text("COLLABOLATION_PERIOD", date)).Ink(theme.gold).Active(!end.empty());
}

// A campaign that is not available stays in the list, dimmed and without a response to clicks.
Widget& ListItem(const GetCroproCampaignsRequest& campaign) {
    const bool isOpen = campaign.IsAvailable();
    Button& banner = ui::Button(theme.bare, Picture(campaign, "list_banner").Tint(isOpen ? theme.white : theme.dimmed));
    banner.SetInteractable(isOpen);
    // The click handler keeps a copy of the campaign, so it does not depend on the list that the
    // button was made from.
    return banner.Named("campaign_" + campaign.campaign_code).OnClick([campaign] {
        CollaborationServerDialog::Open(campaign);
    });
}

// The counterpart for events of the master data. The handler keeps just the pointer, so the record
// has to live as long as the button.
Widget& ListItem(const CollaborationEventMaster* event) {
    Button& button = ui::Button(Text(event->application_long_name_key), theme.accent);
    button.SetInteractable(DateUtil::IsAvailableDate(*event));
    return button.Named("event_" + event->event_id).OnClick([event] { CollaborationOtherDialog::Open(*event); });
}

/// One tab of the list. A section without items is left out.
template <class Source>
Widget& ListPage(const char* hintKey, const Source& source) {
    // Works for any source that has the two lists. The type of their items picks the matching
    // ListItem, so a new kind of source needs an overload of its own.
    Box& page = ui::Column(ui::Note(Text(hintKey)));
    const auto addSection = [&page](const char* headingKey, const auto& items) {
        if (!items.empty()) page.Add(ui::Section(Text(headingKey)));
        for (const auto& item : items) page.Add(ListItem(item));
    };
    // What can still be joined stands above what has ended.
    addSection("COLLABORATION_ACCEPTING", source.GetAcceptingList());
    addSection("COLLABORATION_ENDED", source.GetEndList());
    return page;
}

// The tag's name is set only in the cleared state, so looking a row's tag up by that name finds
// finished orders alone.
Widget& StatusTag(bool isCleared) {
    return isCleared ? ui::Tag(Text("COLLABOLATION_ORDER_COMPLETE"), theme.good).Named("cleared")
                     : ui::Label(Text("COLLABOLATION_ORDER_NOT_COMPLETE"), theme.small).Ink(theme.inkMuted);
}

// The state is read once, when the row is made. A row does not follow later changes, which is why
// the list is rebuilt after accepting.
Widget& OrderRow(const CollaborationEventOrderMaster& order) {
    const std::string reward =
        fmt::format("{} x{}", Text("ACHIEVE_REWARD_DESC", Text(order.reward_name_key)), order.reward_quantity);
    return ui::Card(ui::Row(ui::Lines(ui::Label(Text(order.description_key)), ui::Label(reward, theme.caption)).Grow(),
                            StatusTag(CollaborationOrderManager::Instance().IsCleared(order))))
        .Named("order_" + order.order_id);
}

Widget& MissionRow(const CroproGetRewardsRespons::Mission& mission) {
    Box& row = ui::Row(ui::Label(mission.description).Plain().Grow()).MinHeight(theme.icon);
    // The tag takes the place of the reward once the mission is cleared. Before that the first
    // reward alone is shown, and a mission without rewards has just its description.
    if (mission.clear) {
        row.Add(StatusTag(true));
    } else if (!mission.rewards.empty()) {
        const auto& reward = mission.rewards.front();
        row.Add(ResourceContainer::CreateInstance().SetResourceData(
            {reward.present_type, reward.present_type_arg, reward.present_count}));
    }
    return ui::Card(row).Named("mission_" + mission.trigger_id);
}

} // namespace

CollaborationEventListDialog::CollaborationEventListDialog() : MenuDialog(SIZE::LARGE) {
    SetTitle(Text("COLLABORATION_TITLE"));
    SetClosable();
    UseFullHeight();
    AddHeader(ui::Tabs({Text("COLLABORATION_TAB_SERVER"), Text("COLLABORATION_TAB_OTHER")}).OnChange([this](int index) {
        OnTab(index);
    }));
    // Both pages are built once, up front; changing tabs merely shows one and hides the other.
    pages[0] = ListPage("COLLABORATION_TAB_SERVER_HINT", CollaborationEventManager::Instance());
    pages[1] = ListPage("COLLABORATION_TAB_OTHER_HINT", CollaborationEventMasterManager::Instance());
    AddContent(pages[0], pages[1]);
    // Hides the second page from the start. It must follow the two assignments, because OnTab uses
    // both pages.
    OnTab(0);
}

void CollaborationEventListDialog::OnTab(int index) {
    pages[0]->SetActive(index == 0);
    pages[1]->SetActive(index == 1);
    // The pages share one scroll position, so it is set anew at each change and does not carry
    // over from the other tab.
    SetScrollPos(1);
}

CollaborationDialog::CollaborationDialog(std::string title) : MenuDialog(SIZE::LARGE) {
    SetTitle(std::move(title));
    SetClosable();
    UseFullHeight();
}

// Clears the content first, so that loading again does not add a second set below the old one. A
// cover that is already up is kept rather than doubled.
void CollaborationDialog::BeginLoading() {
    Content().DestroyChildren();
    if (!loadingCover) loadingCover = Spawn<LoadingCoverCanvas>();
}

void CollaborationDialog::EndLoading() {
    if (loadingCover) loadingCover->Destroy();
}

// Remembers the button for ShowJoined, which relies on it and so must not be called before this. A
// player who has joined already gets the button in its locked state.
Button& CollaborationDialog::MakeAcceptButton(bool isJoined, std::function<void()> onAccept) {
    acceptButton =
        ui::Button(Text("COLLABOLATION_JOIN_BUTTON"), theme.primary).Named("accept").OnClick(std::move(onAccept));
    if (isJoined) ShowJoined();
    return *acceptButton;
}

void CollaborationDialog::ShowJoined() {
    acceptButton->SetInteractable(false);
    acceptButton->SetText(Text("COLLABOLATION_JOINED"));
}

CollaborationOtherDialog::CollaborationOtherDialog(const CollaborationEventMaster& event)
    : CollaborationDialog(Text(event.application_short_name_key)), master(event) {}

// The dialog is shown before anything is requested, so the player sees it with the cover while the
// answers are awaited.
void CollaborationOtherDialog::Open(const CollaborationEventMaster& event) {
    auto& dialog = Spawn<CollaborationOtherDialog>(event);
    dialog.Show();
    dialog.DisplayUpdate();
}

// Goes in three steps, each started by the answer to the one before: the triggers of the event's
// orders are sent, the server is asked whether the player has joined, and Fill builds the content.
void CollaborationOtherDialog::DisplayUpdate() {
    BeginLoading();
    std::vector<std::string> triggers;
    for (const auto* order : CollaborationEventOrderMasterManager::Instance().GetByEventId(master.event_id)) {
        triggers.push_back(order->trigger_id);
    }
    // Asked after the triggers have been sent, so that the orders are listed with whatever those
    // have changed.
    const auto askWhetherJoined = [this] {
        const std::string& code = master.GetCampaignCode();
        CollaborationOrderManager::PostCroproServer<CroproSharesGetRespons>(
            "/shares/get", "GET", {{"cnp", code}, {"player_id", GlobalSaveDataManager::GetUserId()}}, code,
            Guard([this](const CroproSharesGetRespons& answer) { Fill(answer.IsJoined()); }));
    };
    CollaborationOrderManager::Instance().SendTrigger(master.event_id, triggers, Guard(askWhetherJoined));
}

void CollaborationOtherDialog::Fill(bool isJoined) {
    EndLoading();
    // One who joined by the campaign's banner, or restored an older save, has no button left to accept with.
    if (isJoined) CollaborationOrderManager::Instance().Activate(master.event_id);

    Label& step1Text = ui::Label(Text("COLLABOLATION_OTHER_STEP1_TEXT", Text(master.application_short_name_key)));
    AddContent(Period(master.date_to), ui::Section(Text("COLLABORATION_STEP1")), step1Text,
               MakeAcceptButton(isJoined, [this] { OnAcceptButton(); }), ui::Section(Text("COLLABORATION_STEP2")),
               orderList = ui::Column().Gap(theme.gapSmall), ui::Label(Text(master.notice_text_key), theme.caption));
    // Has to come last: the column that takes the rows is created in the call above, and the rows
    // read the state that Activate may have changed.
    ListOrders();
}

// Empties the column before filling it, as it runs once when the dialog is filled and again after
// the player accepts.
void CollaborationOtherDialog::ListOrders() {
    orderList->DestroyChildren();
    for (const auto* order : CollaborationEventOrderMasterManager::Instance().GetByEventId(master.event_id)) {
        orderList->Add(OrderRow(*order));
    }
}

void CollaborationOtherDialog::OnAcceptButton() {
    CollaborationOrderManager::ReportJoin(master.GetCampaignCode());
    // Comes before the list is rebuilt, so that the new rows show the orders as they stand once
    // the event is active.
    CollaborationOrderManager::Instance().Activate(master.event_id);
    ShowJoined();
    ListOrders();
}

CollaborationServerDialog::CollaborationServerDialog(GetCroproCampaignsRequest shown)
    : CollaborationDialog(Text("COLLABORATION_TITLE")), campaign(std::move(shown)) {}

void CollaborationServerDialog::Open(const GetCroproCampaignsRequest& campaign) {
    auto& dialog = Spawn<CollaborationServerDialog>(campaign);
    dialog.Show();
    dialog.OrderUpdate();
}

// The user's id and the campaign's code go along in the query, and a single answer brings both the
// joined state and the missions.
void CollaborationServerDialog::OrderUpdate() {
    BeginLoading();
    const std::string url =
        WithQuery(Define::SERVER_CROPRO_GET_REWARD_URL(),
                  {{"userid", GlobalSaveDataManager::GetUserId()}, {"campaign_code", campaign.campaign_code}});
    NetworkHelper(*this).GetJson<CroproGetRewardsRespons>(url, [this](const CroproGetRewardsRespons& answer) {
        // The cover goes whatever the answer holds. Without a result the content stays empty,
        // since Fill reads that result and may not be called without one.
        EndLoading();
        if (answer.cropro_result) Fill(answer);
    });
}

// Lays the dialog out from top to bottom, so the order of the calls is the order on the screen.
void CollaborationServerDialog::Fill(const CroproGetRewardsRespons& answer) {
    Image& topBanner = Picture(campaign, "top_banner");
    Image& mainImage = Picture(campaign, "description");
    AddContent(topBanner, mainImage, Period(campaign.finished_at), ui::Section(Text("COLLABORATION_STEP1")));
    // A closed campaign gets a message in place of the accept button. The install banner and the
    // missions are shown in both cases.
    if (campaign.closed) {
        AddContent(ui::Inset(ui::Message(Text("COLLABORATION_CLOSED"))));
    } else {
        // The result's success flag stands for having joined, so it decides whether the button
        // starts out locked.
        AddContent(MakeAcceptButton(answer.cropro_result->succeed, [this] { OnAcceptButton(); }));
    }
    Image& installBannerImage = Picture(campaign, "install");
    AddContent(ui::Button(theme.bare, installBannerImage).Named("install").OnClick([this] { OnInstallBanner(); }));

    AddContent(ui::Section(Text("COLLABORATION_STEP2")));
    for (const CroproGetRewardsRespons::Mission& mission : answer.missions) AddContent(MissionRow(mission));
    // The text key is made from the bundle's name in capitals: "sample" gives
    // COLLABORATION_SERVER_SIDE_SAMPLE_NOTICE. A new campaign therefore needs a text under its own
    // key.
    const std::string notice =
        fmt::format("COLLABORATION_SERVER_SIDE_{}_NOTICE", text::ToUpper(campaign.assetbundle_name));
    AddContent(ui::Label(Text(notice), theme.caption));
}

// Unlike the other dialog, this one activates nothing locally and leaves the missions as they were
// fetched. They are asked for again the next time the dialog is opened.
void CollaborationServerDialog::OnAcceptButton() {
    CollaborationOrderManager::ReportJoin(campaign.campaign_code);
    ShowJoined();
}

void CollaborationServerDialog::OnInstallBanner() const {
    platform::UrlOpener::Instance().Open(campaign.store_url);
}
