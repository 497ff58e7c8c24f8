/*
 * Leads the player through the dialogs for the cache, backup, restore and deletion, and hands the
 * work itself to the save helpers. Backup and restore both begin with `OfferNotesFirst`; a backup
 * then asks twice and uploads under a new password, while a restore collects an id and a password
 * and downloads. Each success writes its date to the save, and `ExecBackUp` reads both dates to
 * refuse a backup that comes too soon.
 */
#include "app/title/account_tools.h"

#include "app/dialogs/menu_dialog.h"
#include "app/download/asset_bundle_manager.h"
#include "app/title/device_change_input.h"
#include "foundation/backup/auto_backup.h"
#include "foundation/backup/save_refresh_manager.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "platform/url_opener.h"

namespace {

using RESULT = EasySaveHelper::RESULT;
using SIZE = MenuDialog::SIZE;

bool IsRecent(std::string_view dateKey) {
    // A date 86399 s back is still recent; one exactly 86400 s back is not.
    return SaveWrapper::GetPassedSec(dateKey) < AccountTools::DATA_FUNC_AVAILABLE_INTERVAL_SEC;
}

void ReturnToStartScene() {
    SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::START_SCENE);
}

void ShowFailure(RESULT result) {
    // The number of the result picks the text: a result of 3 shows UI_ERROR_DEVICE_CHANGE_BODY3.
    // Renumbering the results would change the messages.
    MenuDialog::SimpleShow(Text(fmt::format("UI_ERROR_DEVICE_CHANGE_BODY{}", static_cast<int>(result))));
}

// Tells the player about a missing connection itself, so a caller only has to stop on false.
bool IsNetworkEnable() {
    if (NetworkHelper::IsCanConnectNetwork()) return true;
    MenuDialog::SimpleShow(Text("UI_DIALOG_DATA_BACKUP_ERROR_TITLE"), Text("UI_DIALOG_DATA_BACKUP_ERROR_BODY"));
    return false;
}

/// Offers the page on moving a save, after which it asks again, or to go on.
void OfferNotesFirst(const std::string& title, const std::string& body, const std::function<void()>& goOn) {
    // The places in `buttons`, counted from 1. An answer that is neither ends the conversation
    // without calling `goOn`.
    constexpr int notes = 1;
    constexpr int proceed = 2;
    const std::vector buttons{Text("UI_BUTTON_DATA_BACKUP_NOTICE"), Text("UI_BUTTON_DATA_BACKUP_EXEC")};
    MenuDialog::CreateInstance()
        .SetData(title, body, buttons, /*isCanClose=*/true)
        .Show([title, body, goOn](int pressed) {
            if (pressed == proceed) goOn();
            if (pressed != notes) return;
            platform::UrlOpener::Instance().Open(Define::MIGRATION_URL());
            // Asks again with the copied texts, so the player returns from the page to the same
            // choice, as often as it is opened.
            OfferNotesFirst(title, body, goOn);
        });
}

MenuDialog::Answer Ask(std::string question) {
    return MenuDialog::CreateInstance().SetDataOkCancelDialog("", std::move(question)).Ask();
}

MenuDialog::Answer AskToDelete(std::string title, std::string body) {
    // Made without buttons and without a way to close it, so that the two added below are the only
    // answers. Callers compare the press with `MenuDialog::ok`, so check that constant before
    // changing their order.
    MenuDialog& dialog = MenuDialog::CreateInstance().SetData(std::move(title), std::move(body), {}, false);
    dialog.AddCancelButton();
    dialog.AddButton(Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_BUTTON"), theme.danger);
    return dialog.Ask();
}

/// What the game held of the old save has been dropped along with it (see `SaveBound`).
void OnRestored() {
    AssetBundleManager::ClearAllCache();
    // Written after the download, since the restored save would replace a date set earlier.
    SaveWrapper::SetDateNow(AccountTools::LAST_DATA_RESTORE_DATE_SAVE_KEY);
    AutoBackup::UpdateAutoBackUpDate();
    // Comes before the texts below are looked up, so that the message follows the language of the
    // restored save.
    StringMasterManager::LoadLanguage();
    MenuDialog::SimpleShow(Text("UI_DIALOG_DATA_RESTORE_SUCCESS_TITLE"), Text("UI_DIALOG_DATA_RESTORE_SUCCESS_BODY"),
                           SIZE::NORMAL, ReturnToStartScene);
}

} // namespace

bool AccountTools::HasRecentBackup() {
    return IsRecent(LAST_DATA_BACKUP_DATE_SAVE_KEY);
}

void AccountTools::ClearCache() {
    MenuDialog::Confirm("", Text("UI_DIALOG_CACHE_CLEAR_BODY"), [] {
        AssetBundleManager::ClearAllCache();
        // Returning to the start scene is left to the refresh as its callback; the content check
        // there then meets the emptied cache.
        SaveRefreshManager::Instance().CheckServerDataAndExecRefresh(ReturnToStartScene);
    });
}

void AccountTools::ExecBackUp() {
    // The restore is tested first, so its message wins when both dates are recent. Debug mode
    // lifts both limits.
    if (!Define::DEBUG_MODE() && IsRecent(LAST_DATA_RESTORE_DATE_SAVE_KEY)) {
        MenuDialog::SimpleShow(Text("UI_DIALOG_DATA_RESTORE_UNAVAILABLE_BODY"));
    } else if (!Define::DEBUG_MODE() && HasRecentBackup()) {
        // This names only the user id, as the password of the earlier backup is not kept here.
        MenuDialog::SimpleShow(Text("UI_DIALOG_DATA_BACKUP_UNAVAILABLE_TITLE"),
                               Text("UI_DIALOG_DATA_BACKUP_SUCCESS_BODY", GlobalSaveDataManager::GetUserId()),
                               SIZE::LARGE);
    } else {
        OfferNotesFirst(Text("UI_TITLE_BUTTON_BACKUP"), Text("UI_DIALOG_DATA_BACKUP_CONFIRM_1_BODY"),
                        [this] { ConfirmBackUp(); });
    }
}

Routine AccountTools::ConfirmBackUp() {
    int pressed = co_await Ask(Text("UI_DIALOG_DATA_BACKUP_CONFIRM_2_BODY"));
    if (pressed != MenuDialog::ok) co_return;
    const std::string password = EasySaveHelper::GeneratePassword();
    // Shows the id and the password before anything is sent, so that the player can note them down
    // or still cancel.
    pressed = co_await Ask(Text("UI_DIALOG_BACKUP_CODE", GlobalSaveDataManager::GetUserId(), password));
    // The network is looked at only after OK, so cancelling brings up no connection message.
    if (pressed == MenuDialog::ok && IsNetworkEnable()) Upload(password);
}

void AccountTools::Upload(const std::string& password) {
    const auto report = [password](RESULT result) {
        if (result != RESULT::SUCCESS) return ShowFailure(result);
        MenuDialog::SimpleShow(
            Text("UI_DIALOG_DATA_BACKUP_SUCCESS_TITLE"),
            Text("UI_DIALOG_DATA_BACKUP_SUCCESS_BODY_PW", GlobalSaveDataManager::GetUserId(), password), SIZE::LARGE);
        // Written on success only, so a failed upload does not block the next try.
        SaveWrapper::SetDateNow(LAST_DATA_BACKUP_DATE_SAVE_KEY);
    };
    EasySaveHelper::Instance().UploadSaveData(password, Guard(report));
}

void AccountTools::ExecRestore() {
    OfferNotesFirst(Text("UI_DEVICE_CHANGE_TITLE"), Text("UI_DIALOG_DATA_RESTORE_CONFIRM_1_BODY"), [this] {
        // The dialog shows itself while it is being made; its handler is set right after, before a
        // press can arrive.
        Spawn<DeviceChangeInput>().OnInputFinished = [this](const std::string& userId, const std::string& password) {
            Download(userId, password);
        };
    });
}

void AccountTools::Download(const std::string& userId, const std::string& password) {
    // An empty id or password cannot name a backup, so it is turned down without a request.
    if (userId.empty() || password.empty()) return MenuDialog::SimpleShow(Text("UI_DIALOG_BACKUP_CODE_INVALID"));
    EasySaveHelper::Instance().DownloadSaveData(
        userId, password, [](RESULT result) { result == RESULT::SUCCESS ? OnRestored() : ShowFailure(result); });
}

// Two confirmations stand before the deletion, and an answer other than OK to either leaves the
// save as it was.
Routine AccountTools::StartDeleteAccount() {
    int pressed = co_await AskToDelete(Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_TITLE1"),
                                       Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_BODY1"));
    if (pressed != MenuDialog::ok) co_return;
    pressed = co_await AskToDelete(Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_TITLE2"),
                                   Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_BODY3"));
    if (pressed != MenuDialog::ok) co_return;

    // Looked up first, as the choice of language goes with the save.
    const std::string title = Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_TITLE3");
    const std::string body = Text("UI_TITLE_BUTTON_DELETE_ACCOUNT_BODY2");
    // The first-launch flag and the accepted terms are read from here too, so the next title
    // counts as a first launch and the terms are asked for again.
    SaveWrapper::DeleteAll();
    MenuDialog::SimpleShow(title, body, SIZE::NORMAL, [] { SceneManager::LoadScene("lang"); });
}
