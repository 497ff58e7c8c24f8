/*
 * Fetches the server's campaigns as the battle scene starts, shows the button when there are some,
 * and picks out what the list dialog may offer. `OnStart` fills `response`, which the campaign
 * queries read, so they find nothing until the answer has come. The partner events of the master
 * table are checked against the same answer, on top of their own dates. A tap leads to the list
 * dialog, either directly or after a check of the picture bundles.
 */
#include "quests/collaboration/collaboration_event_manager.h"

#include <algorithm>

#include "app/download/asset_bundle_manager.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/stage/stage_side_bar.h"
#include "engine/core/text.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "quests/collaboration/collaboration_dialogs.h"

namespace {

// False while there is no manager, and also before its answer has come, because the campaign list
// is still empty then.
bool IsListed(const CollaborationEventMaster& event) {
    const auto* campaigns = CollaborationEventManager::Existing();
    return campaigns && campaigns->IsExistId(event.GetServerSideId());
}

} // namespace

std::vector<const CollaborationEventMaster*> CollaborationEventMasterManager::GetAcceptingList() const {
    return Where([](const auto& event) { return DateUtil::IsAvailableDate(event) && IsListed(event); });
}

std::vector<const CollaborationEventMaster*> CollaborationEventMasterManager::GetEndList() const {
    return Where([](const auto& event) {
        // The window runs from the event's end to its display date: with an end on the 10th and a
        // display date of the 20th, it is listed as ended between the two.
        return DateUtil::IsAvailableDate(event.date_to, event.display_date) && IsListed(event);
    });
}

void CollaborationEventManager::OnStart() {
    // Leaving here means no button and no request, so `response` stays empty and no partner event
    // passes `IsListed` either.
    if (!StringMasterManager::IsLangJa() || !DungeonManager::Instance().IsCurrentDungeonDefault()) return;
    button = StageSideBar::Instance()
                 .AddButton("COLLABORATION", "Sprite/stage_ui/collaboration", Text("UI_COLLABORATION_BUTTON"))
                 .OnClick([this] {
                     if (StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_UI_TAP)) OnClickButton();
                 });
    NetworkHelper(*this).GetJson<Response>(Define::SERVER_CROPRO_GET_CAMPAIGNS_URL(), [this](const Response& answer) {
        response = answer;
        button->SetActive(!response.campaigns.empty());
    });
}

bool CollaborationEventManager::IsExistId(int id) const {
    return std::ranges::count(response.campaigns, id, &GetCroproCampaignsRequest::id) > 0;
}

std::vector<GetCroproCampaignsRequest> CollaborationEventManager::GetAcceptingList() const {
    std::vector<GetCroproCampaignsRequest> campaigns = response.campaigns;
    std::erase_if(campaigns, [](const auto& campaign) { return !campaign.IsAvailable(); });
    return campaigns;
}

std::vector<GetCroproCampaignsRequest> CollaborationEventManager::GetEndList() const {
    std::vector<GetCroproCampaignsRequest> campaigns = response.campaigns;
    std::erase_if(campaigns, [](const auto& campaign) { return campaign.IsAvailable(); });
    return campaigns;
}

void CollaborationEventManager::OnClickButton() {
    if (!AssetBundleManager::NeedSkipAssetVersionCheck()) return CollaborationEventListDialog::Open();
    // A second tap during a running check is dropped, so two checks cannot both open the list.
    if (isChecking) return;

    std::vector<std::string> bundles{"master"};
    for (const GetCroproCampaignsRequest& campaign : response.campaigns) {
        // A campaign whose bundle name is "Spring" asks for "collaboration_spring".
        bundles.push_back("collaboration_" + text::ToLower(campaign.assetbundle_name));
    }
    const auto onChecked = [this](AssetBundleManager::RESULT_TYPE result) {
        isChecking = false;
        // Any result other than VERSION_UP opens the list, so a check that finds nothing newer
        // does not keep the player out.
        if (result != AssetBundleManager::RESULT_TYPE::VERSION_UP) return CollaborationEventListDialog::Open();
        AssetBundleManager::Instance().StartDownloadAssetBundle(SceneManager::FROM_TYPE::STAGE);
    };
    // Set before the check starts, so that a callback that ran at once would still leave the flag
    // cleared.
    isChecking = true;
    AssetBundleManager::Instance().CheckAssetVersion(Guard(onChecked), std::move(bundles));
}
