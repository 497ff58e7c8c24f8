/*
 * Fetches the player's presents, drops those that the save marks as claimed, and grants the rest
 * on request. The remaining list feeds the panel and the badges, so each change to it is followed
 * by a badge update. Claiming one present and claiming all share one path, which grants, saves the
 * flag, trims the list and reports the number.
 */
#include "economy/presents/present_manager.h"

#include <algorithm>

#include "app/ads/ad_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/download/asset_bundle_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/stage_header.h"
#include "app/scenes/scene_manager.h"
#include "app/widgets/marks.h"
#include "economy/presents/common_reward_manager.h"
#include "economy/presents/present_menu_panel.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/net/server_answers.h"
#include "foundation/save/save_wrapper.h"

namespace {

std::string ClaimedKey(const PresentData& present) {
    // Present 12 is saved under "PRESENT_GET_FLAG_SAVE_KEY12". An id must never be used again for
    // another present, or players who claimed the first would not see the second.
    return "PRESENT_GET_FLAG_SAVE_KEY" + std::to_string(present.id);
}

bool IsClaimed(const PresentData& present) {
    return SaveWrapper::GetBool(ClaimedKey(present));
}

} // namespace

PresentManager::PresentManager() : PanelManager("PRESENT_MENU") {}

void PresentManager::OnResume() {
    // Calls the base version on purpose: the override would also ask about a download, which
    // opening the box does.
    CheckServerData([this] { PanelManager::UpdateMenuPanel(); });
}

Routine PresentManager::CheckServerData(std::function<void()> callback) {
    const Close service = co_await NetworkHelper(*this).GetJson<Close>(Define::CLOSING_GET());
    // Leaves before the callback, so no panel is refreshed while the title scene takes over.
    if (service.closed) co_return SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::TITLE);
    availablePresentDataList =
        co_await NetworkHelper(*this).GetJson<std::vector<PresentData>>(Define::GetServerPresentUrl());
    // The server goes on listing claimed presents, so without this they would come back with each
    // fetch.
    std::erase_if(availablePresentDataList, IsClaimed);
    UpdateBadgeState();
    if (callback) callback();
}

void PresentManager::UpdateBadgeState() {
    GlobalMenuManager::Instance().Header().SettingsMark().SetOn(!Waiting().empty());
    if (configMenuBadgeObj) configMenuBadgeObj->SetOn(!Waiting().empty());
}

void PresentManager::SetConfigMenuBadgeObj(AttentionBadge& badge) {
    configMenuBadgeObj = badge;
    UpdateBadgeState();
}

void PresentManager::ShowMenuPanel() {
    StopStageState();
    Panel().Show();
    Panel().BringToFront();
    Panel().ShowLoading();
    CheckServerData([this] { UpdateMenuPanel(); });
}

void PresentManager::UpdateMenuPanel() {
    // The answer arrives later, and the player may have closed the box by then.
    if (IsOpened() && !OpenAssetDownloadConfirmIfNeeded()) PanelManager::UpdateMenuPanel();
}

bool PresentManager::OpenAssetDownloadConfirmIfNeeded() {
    const auto needsAssets = [](const PresentData& present) {
        return CommonRewardManager::NeedsAssets(present.present_type, present.present_type_arg);
    };
    if (!AssetBundleManager::NeedSkipAssetVersionCheck() || std::ranges::none_of(Waiting(), needsAssets)) return false;
    MenuDialog::CreateInstance()
        .SetDataOkCancelDialog("", Text("UI_CONFIRM_DL_ASSET_AT_PRESENT"))
        .Show([this](int pressed) {
            // The box closes whichever button was pressed; only OK goes on to the download.
            Hide();
            if (pressed != MenuDialog::ok) return;
            AdManager::Instance().HideBanner();
            AssetBundleManager::Instance().StartDownloadAssetBundle(SceneManager::FROM_TYPE::STAGE);
        });
    return true;
}

void PresentManager::OnPresentGetButtonClick(const PresentData& present) {
    Claim({present});
}

void PresentManager::OnAllClaimButtonClick() {
    // The list is read again on confirmation, so what is claimed is what waits then, even if the
    // number in the question was taken earlier.
    MenuDialog::Confirm("", Text("DIALOG_CONFIRM_CLAIM_ALL_BODY", Waiting().size()), [this] { Claim(Waiting()); });
}

void PresentManager::Claim(std::vector<PresentData> presents) {
    int claimed = 0;
    for (const PresentData& present : presents) claimed += ExecPresentGet(present) ? 1 : 0;
    if (claimed == 0) return;
    // Goes by the saved flags, so a present that could not be granted stays. With five presents
    // and one that must wait, four are claimed, the dialog says 4 and one row is left.
    std::erase_if(availablePresentDataList, IsClaimed);
    UpdateBadgeState();
    UpdateMenuPanel();
    MenuDialog::SimpleShow(Text("DIALOG_RESULT_CLAIM_BODY", claimed));
}

bool PresentManager::ExecPresentGet(const PresentData& present) {
    // Stops a second grant when a row's button is pressed again before the list is redrawn.
    if (IsClaimed(present)) return false;
    if (!CommonRewardManager::ExecRewardGet(present.present_type, present.present_type_arg, present.present_count)) {
        return false;
    }
    // Saved only after the grant succeeds, so a reward that has to wait can be claimed later.
    SaveWrapper::SetBool(ClaimedKey(present), true);
    return true;
}
