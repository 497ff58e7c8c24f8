/*
 * Works out which collection goals are reached, pays for them once, and keeps the reward marks and
 * the book's panel up to date. Progress is not stored: ownership is counted afresh from the
 * rosters, and only a flag per claimed goal is saved. Claiming sets that flag, then redraws the
 * goal list and the marks, which both read it. Filling the panel is put off by a short timer
 * behind a loading cover.
 */
#include "collection/book/dictionary_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/covers/loading_cover_canvas.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/book/dictionary_panel.h"
#include "collection/servant/servant_roster.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"

namespace {

using TYPE = DictionaryManager::TYPE;

constexpr std::string_view tileName = "dictionary";
constexpr Seconds markDelay = 1s;
constexpr Seconds fillDelay = 0.1s;

// The tab's enum name and the goal's number are both part of the save key, so renaming a TYPE
// value or changing goalStep detaches the claims already saved.
std::string RewardKey(TYPE type, int goal) {
    return fmt::format("DICTIONARY_REWARD_STATE_SAVE_KEY_{}_{}", EnumName(type), goal);
}

/// For each entry that the tab lists, whether it is owned.
std::vector<bool> Ownership(TYPE type) {
    std::vector<bool> owned;
    if (type == TYPE::SERVANT) {
        for (const ServantMaster* row : ServantMasterManager::Instance().GetDictionaryOpenList()) {
            owned.push_back(ServantRoster::IsHaveServant(row->servant_id));
        }
    } else {
        for (const ArtifactMaster* row : ArtifactMasterManager::Instance().GetDictionaryOpenList()) {
            owned.push_back(ArtifactRoster::IsHaveArtifact(row->artifact_id));
        }
    }
    return owned;
}

bool IsRewardWaiting(TYPE type) {
    const auto goal = DictionaryManager::GetCurrentGoal(type);
    return goal && goal->IsReached();
}

} // namespace

DictionaryManager::DictionaryManager() : PanelManager("DICTIONARY_MENU") {}

std::optional<DictionaryManager::Goal> DictionaryManager::GetCurrentGoal(TYPE type) {
    const std::vector<bool> owned = Ownership(type);
    // Goals are multiples of goalStep up to the number listed, and the first unclaimed one is
    // returned whether or not it is reached. With 12 listed, 7 owned and goal 5 claimed, the
    // result is goal 10 with 7 owned. Once 10 is claimed too, 15 exceeds 12 and there is no goal.
    for (int goal = goalStep; goal <= std::ssize(owned); goal += goalStep) {
        if (!GetRewardGetState(type, goal)) return Goal{type, static_cast<int>(std::ranges::count(owned, true)), goal};
    }
    return {};
}

bool DictionaryManager::IsExistCanGetReward() {
    return IsRewardWaiting(TYPE::SERVANT) || IsRewardWaiting(TYPE::ARTIFACT);
}

bool DictionaryManager::GetRewardGetState(TYPE type, int goal) {
    return SaveWrapper::GetBool(RewardKey(type, goal));
}

void DictionaryManager::SetRewardGetState(TYPE type, int goal) {
    SaveWrapper::SetBool(RewardKey(type, goal), true);
}

void DictionaryManager::ClaimReward(TYPE type, int goal) {
    // Only an earlier claim is checked here, so the caller must already know that the goal is
    // reached. The flag has to be saved before the refresh below, because GetCurrentGoal reads it
    // to move on to the next goal.
    if (GetRewardGetState(type, goal)) return;
    ResourceTableMasterManager::Instance().ExecGetResource(rewardId, true);
    SetRewardGetState(type, goal);
    if (rewardMenuPanel) rewardMenuPanel->Refresh();
    UpdateButtonMarkState();
}

void DictionaryManager::ReserveUpdateButtonMarkState() {
    DictionaryManager* book = Existing();
    // While an update is pending, further calls add nothing. The pending one counts ownership when
    // it fires, so it takes in whatever was added during the wait.
    if (!book || !book->reservedMarkUpdate.IsDone()) return;
    book->reservedMarkUpdate = book->After(markDelay, [book] { book->UpdateButtonMarkState(); });
}

void DictionaryManager::UpdateButtonMarkState() {
    const bool isWaiting = IsExistCanGetReward();
    if (LaboManager* labo = LaboManager::Existing()) labo->MarkTile(tileName, "DICTIONARY", isWaiting);
    if (IsOpened()) Panel().SetRewardMark(isWaiting);
}

void DictionaryManager::UpdateMenuPanel() {
    if (!IsOpened()) return;
    InitMenuPanel();
    Panel().SetRewardMark(IsExistCanGetReward());
    // The timer is the manager's, so that the cover goes even if the book is closed meanwhile.
    After(fillDelay, [this, cover = Handle(Spawn<LoadingCoverCanvas>())] {
        // The tab is read when the timer fires, not when it is set, so after a quick change of tab
        // a pending fill shows the latest choice.
        Panel().Fill(currentType);
        cover->Destroy();
    });
}

void DictionaryManager::OnTabButtonClick(std::string_view tabName) {
    if (tabName == "servant" || tabName == "artifact") {
        const TYPE type = tabName == "servant" ? TYPE::SERVANT : TYPE::ARTIFACT;
        // Pressing the tab that is already shown ends here without a refill. A name that is
        // neither tab skips this block and refills the current one.
        if (std::exchange(currentType, type) == type) return;
    }
    UpdateMenuPanel();
}

void DictionaryManager::ShowRewardMenuPanel() {
    if (!rewardMenuPanel) rewardMenuPanel = Spawn<DictionaryRewardPanel>();
    rewardMenuPanel->Show();
    rewardMenuPanel->Refresh();
}

bool DictionaryManager::HideRewardDialog() {
    if (!rewardMenuPanel || !rewardMenuPanel->IsShowing()) return false;
    rewardMenuPanel->Hide();
    return true;
}

void DictionaryManager::OnStart() {
    LaboManager* labo = LaboManager::Existing();
    if (!labo) return;
    labo->Tile(tileName).Connect(*this, [this] { ShowMenuPanel(); });
    // Whether the Labo is available is asked after the delay, so the answer fits the moment when
    // the mark is drawn.
    After(markDelay, [this] {
        if (LaboManager::Instance().IsLaboAvailable()) UpdateButtonMarkState();
    });
}
