/*
 * Moves the whole save to the server and back as a packed container, in routines that spread the
 * work over frames. An upload reads the save, drops the entries that do not travel, packs the rest
 * and posts it. A download decodes every entry before it replaces the save, and only then deletes
 * the server's copy. Uploads and downloads end in `Finish` on success and failure alike, so the
 * cover is hidden and the caller told in one place.
 */
#include "foundation/backup/easy_save_helper.h"

#include "app/dialogs/dialog.h"
#include "engine/core/crypto.h"
#include "engine/net/http_client.h"
#include "foundation/backup/progress_canvas.h"
#include "foundation/backup/save_container.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_events.h"
#include "foundation/save/whole_save.h"

namespace {

using RESULT = EasySaveHelper::RESULT;

constexpr const char* TMP_PATH = "__tmp_esbu__";
constexpr std::size_t entriesPerFrame = 6;

// Builds the form that all three operations share; only the mode tells them apart, and an upload
// adds its file afterwards.
HttpRequest Request(const char* mode, const std::string& userId, const std::string& password) {
    return HttpRequest::Post(
        Define::SERVER_SAVE_DATA_URL(),
        {{"tag", userId}, {"password", password}, {"mode", mode}, {"filename", TMP_PATH}, {"type", "tag"}});
}

// The server reports its errors as a two-digit body. Any other body counts as success, because
// that of a download is the backup itself.
RESULT GetError(const HttpResponse& response) {
    if (!response.Succeeded()) return RESULT::CONNECTION;
    if (response.body == "01" || response.body == "04") return RESULT::UNKNOWN;
    if (response.body == "02") return RESULT::PROHIBITED;
    if (response.body == "03") return RESULT::NOUPLOADEDDATA;
    if (response.body == "05") return RESULT::NOTFOUND;
    return RESULT::SUCCESS;
}

Handle<ProgressCanvas> ShowCover(const char* textKey) {
    ProgressCanvas& cover = Spawn<ProgressCanvas>();
    cover.SetDescText(Text(textKey));
    cover.SetPer(0);
    return cover;
}

/// Returns whether it is time to let a frame show it.
bool ShowProgress(const Handle<ProgressCanvas>& cover, std::size_t done, std::size_t total) {
    // The cover may have been destroyed while the routine was waiting, hence the check. The total
    // is never zero, as the calls come from loops over the entries being counted: 3 of 12 shows
    // 0.25.
    if (cover) cover->SetPer(static_cast<float>(done) / static_cast<float>(total));
    // True at 6, 12, 18 and so on, which lets the cover redraw without spending a frame on each
    // entry.
    return done % entriesPerFrame == 0;
}

// The cover goes first, so that whatever the callback opens is not hidden beneath it.
void Finish(const Handle<ProgressCanvas>& cover, const EasySaveHelper::Callback& callback, RESULT result) {
    if (cover) cover->Hide();
    if (callback) callback(result);
}

} // namespace

std::string EasySaveHelper::GeneratePassword() {
    constexpr std::size_t length = 8;
    // The alphabet leaves out i, j, l, o, 0 and 1.
    return SecureRandomText(length, "abcdefghkmnpqrstuvwxyz23456789");
}

// The arguments are taken by value because the routine goes on after the caller's own variables
// may have gone.
Routine EasySaveHelper::UploadSaveData(std::string password, Callback callback) {
    const Handle<ProgressCanvas> cover = ShowCover("UI_DATA_BACKUP_GOING");
    std::optional<SaveEntries> entries = ReadWholeSave();
    if (!entries) co_return Finish(cover, callback, RESULT::MERGE);
    // Filtering before the loop keeps the skipped entries out of the total, so the progress still
    // ends at 1.
    std::erase_if(*entries, [](const auto& entry) { return !IsBackedUp(entry.first); });

    SaveContainer container;
    std::size_t done = 0;
    for (const auto& entry : *entries) {
        container.Add(entry.first, entry.second);
        if (ShowProgress(cover, ++done, entries->size())) co_await NextFrame();
    }
    // From here on `UploadData` owns the ending: it hides the cover and calls back, so nothing may
    // be reported after the wait.
    const Routine upload = UploadData(container.Pack(), password, cover, callback);
    co_await upload;
}

Routine EasySaveHelper::UploadData(std::string container, std::string password, Handle<ProgressCanvas> cover,
                                   Callback callback) {
    HttpRequest request = Request("upload", std::to_string(GlobalSaveDataManager::GetUserId()), password);
    // The file part carries the same name as the form's "filename" field, so the two must change
    // together.
    request.files.push_back({"data", TMP_PATH, std::move(container)});
    const HttpResponse response = co_await HttpClient::Instance().Send(*this, request);
    Finish(cover, callback, GetError(response));
}

Routine EasySaveHelper::DownloadSaveData(std::string userId, std::string password, Callback callback) {
    const Handle<ProgressCanvas> cover = ShowCover("UI_DATA_RESTORE_GOING");
    const HttpRequest request = Request("download", userId, password);
    const HttpResponse response = co_await HttpClient::Instance().Send(*this, request);
    // Errors arrive in the body too, so they have to be ruled out before it is unpacked as a
    // container.
    if (const RESULT result = GetError(response); result != RESULT::SUCCESS) co_return Finish(cover, callback, result);

    const std::optional<SaveContainer> container = SaveContainer::Unpack(response.body);
    if (!container) co_return Finish(cover, callback, RESULT::SAVEDATA);
    // The decoded entries are gathered here and the save is not touched until all of them are
    // good, so one bad entry cannot leave a half restored save.
    SaveEntries entries;
    std::size_t done = 0;
    for (const SaveContainer::Entry& entry : container->entries) {
        std::optional<SaveValue> value = DecodeSaveValue(entry.value);
        if (!value) {
            Dialog::ShowTitleDialog("Error T\n" + entry.tag);
            SendSaveEvent({"fail_migration_d", "tag", entry.tag});
            co_return Finish(cover, callback, RESULT::SAVEDATA);
        }
        // If a tag occurs twice, the later entry wins.
        entries.insert_or_assign(entry.tag, std::move(*value));
        if (ShowProgress(cover, ++done, container->entries.size())) co_await NextFrame();
    }
    if (!ReplaceWholeSave(entries)) co_return Finish(cover, callback, RESULT::SAVEDATA);

    // Developers restore one backup again and again.
    const Routine deletion = Define::DEBUG_MODE() ? Routine() : DeleteSaveData(userId, password, nullptr);
    // The result of the deletion is not looked at. The save has already been replaced, so the
    // restore is a success even if the server's copy stays.
    co_await deletion;
    Finish(cover, callback, RESULT::SUCCESS);
}

Routine EasySaveHelper::DeleteSaveData(std::string userId, std::string password, Callback callback) {
    const HttpRequest request = Request("delete", userId, password);
    const HttpResponse response = co_await HttpClient::Instance().Send(*this, request);
    if (callback) callback(GetError(response));
}

bool EasySaveHelper::DebugMoveSaveData(const std::filesystem::path& from, const std::filesystem::path& to) {
    // With an error code the copy reports failure instead of throwing. Files that exist only in
    // the target stay, and a failure midway leaves what was copied so far.
    std::error_code error;
    using enum std::filesystem::copy_options;
    std::filesystem::copy(from, to, recursive | overwrite_existing, error);
    return !error;
}
