#include "app/pop_ups/special_dialog_manager.h"

#include <algorithm>

#include "app/global_menu/global_menu_manager.h"
#include "app/pop_ups/free_stage.h"
#include "app/pop_ups/server_notice_dialog.h"
#include "app/pop_ups/special_dialog.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/field/pickups.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/settings.h"

namespace {

/// A dialog that sends the player to spend coins waits for the last enemy's coins to reach the counter, so that it
/// does not point at a wallet that still reads 0. Enemies keep falling meanwhile, so the wait has an end.
constexpr Seconds coinLandingLimit = 4s;

bool SpendsCoins(const SpecialDialogMaster& row) {
    return row.action_type == "SHOW_PLAYER_STATUS";
}

/// The tips of a stage's start, of a field running low and of a Skill just learnt speak of the field, the balls that
/// some of them pop land there, and the Skill buttons are below it: over an open menu panel such a tip would point at
/// what the panel hides. It may come right after another tip has opened the panel, or as a Skill is learnt in one, so
/// it waits until the panel is closed.
bool SpeaksOfTheField(const SpecialDialogMaster& row) {
    return row.timing_type == "STAGE_START" || row.timing_type == "POP_OBJ_MIN" || row.timing_type == "SKILL_GET";
}

bool AnyMenuPanelOpen() {
    const GlobalMenuManager* menu = GlobalMenuManager::Existing();
    return menu && menu->IsAnyShowing();
}

} // namespace

void SpecialDialogManager::CheckAndDispDialog(TIMING_TYPE timing, int count) {
    const auto fitting = SpecialDialogMasterManager::Instance().Get(
        GlobalSaveDataManager::GetCurrentStage() + 1, GlobalSaveDataManager::GetPrestageCount(), EnumName(timing),
        DungeonManager::Instance().GetCurrentDungeonMaster().special_dialog_group_id);
    const auto due = std::ranges::find_if(fitting, [count](const SpecialDialogMaster* row) {
        return row->action_type != "PURCHASE" && (count < 0 || row->type_count == count) &&
               (row->display_type == "every" || !GetFlag(*row));
    });
    if (due != fitting.end()) DispDialog(**due);
}

void SpecialDialogManager::ForceDispDialog(std::string_view spDialogMasterId, int groupId, Callback onClose) {
    const SpecialDialogMaster& row = SpecialDialogMasterManager::Instance().GetFromId(groupId, spDialogMasterId);
    if (!row.id.empty()) DispDialog(row, std::move(onClose));
}

Routine SpecialDialogManager::DispDialog(SpecialDialogMaster row, Callback onClose) {
    if (!waitingIds.insert(row.id).second) co_return;
    if (SpendsCoins(row)) {
        const Seconds giveUp = Time::Game() + coinLandingLimit;
        co_await Until([&] { return !Coin::AnyOnTheWay() || Time::Game() >= giveUp; });
    }
    co_await FreeStage();
    while (SpeaksOfTheField(row) && AnyMenuPanelOpen()) {
        co_await Until([] { return !AnyMenuPanelOpen(); });
        co_await FreeStage();
    }
    waitingIds.erase(row.id);
    if (const auto layout = ParseEnum<SpecialDialog::Template>(row.prefab)) {
        Spawn<SpecialDialog>(*layout, std::move(row), std::move(onClose));
    }
}

bool SpecialDialogManager::GetFlag(const SpecialDialogMaster& row) {
    if (SaveWrapper::GetBool(GetFlagKey(row))) return true;
    if (row.skip_condition_key.empty()) return false;
    const auto& other = SpecialDialogMasterManager::Instance().GetFromId(row.group_id, row.skip_condition_key);
    if (!SaveWrapper::GetBool(GetFlagKey(other))) return false;
    SetFlag(row);
    return true;
}

void SpecialDialogManager::SetFlag(const SpecialDialogMaster& row) {
    SaveWrapper::SetBool(GetFlagKey(row), true);
}

std::string SpecialDialogManager::GetFlagKey(const SpecialDialogMaster& row) {
    return "SPECIAL_DIALOG_SAVE_KEY" + row.id + (row.is_version_up_reset ? Settings::Instance().appVersion : "");
}

void SpecialDialogManager::DebugResetAllFlag() {
    if (!Define::DEBUG_MODE()) return;
    for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll()) {
        SaveWrapper::SetBool(GetFlagKey(row), false);
    }
}

Routine SpecialDialogManager::CheckAndDispServerDialog(Callback onClose) {
    using Notices = std::vector<ServerNoticeData>;
    const Notices notices = co_await NetworkHelper(*this).GetJson<Notices>(Define::SERVER_NOTICE_URL());
    const auto unshown = std::ranges::find_if(notices, [](const ServerNoticeData& notice) { return !GetFlag(notice); });
    if (unshown == notices.end()) {
        if (onClose) onClose();
        co_return;
    }
    co_await FreeStage();
    Spawn<ServerNoticeDialog>(*unshown, std::move(onClose));
}

bool SpecialDialogManager::GetFlag(const ServerNoticeData& notice) {
    return SaveWrapper::GetBool(GetFlagKey(notice));
}

void SpecialDialogManager::SetFlag(const ServerNoticeData& notice) {
    SaveWrapper::SetBool(GetFlagKey(notice), true);
}

std::string SpecialDialogManager::GetFlagKey(const ServerNoticeData& notice) {
    return "SERVER_DIALOG_SAVE_KEY" + notice.id;
}
