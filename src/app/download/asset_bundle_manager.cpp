/*
 * Compares the server's list of bundles with the local record and downloads what is due. The
 * version check fills the record's list of new bundles; the size request, the question to the
 * player and the download loop then all work from that list. The loop shortens it bundle by
 * bundle, so a retry fetches only what is left. Once the list is empty, the old content is dropped
 * from memory before the next scene opens.
 */
#include "app/download/asset_bundle_manager.h"

#include <algorithm>

#include "app/dialogs/menu_dialog.h"
#include "app/download/download_progress.h"
#include "app/terms/term_manager.h"
#include "engine/core/files.h"
#include "engine/core/record_json.h"
#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/bundle_files.h"
#include "foundation/master/const_master.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/version/version_checker.h"

namespace {

constexpr const char* downloadScene = "asset_download";

// A failed response gives nothing and its body is not parsed, so callers need a single test before
// they use the data.
template <class T>
std::optional<T> Decode(const HttpResponse& response) {
    return response.Succeeded() ? ParseJson<T>(response.body) : std::nullopt;
}

} // namespace

Routine AssetBundleManager::CheckAssetVersion(std::function<void(RESULT_TYPE)> callback,
                                              std::optional<std::vector<std::string>> selectLoadList) {
    const HttpRequest request = HttpRequest::Get(Define::SERVER_ASSET_BUNDLE_VERSION_JSON_URL());
    const HttpResponse response = co_await HttpClient::Instance().Send(*this, request);

    UserAssetBundleData& record = UserAssetBundleData::Instance();
    // Without a usable answer the record stays as it was, and bundles it still lists as new can
    // make the result `VERSION_UP`.
    if (const auto rows = Decode<std::vector<AssetBundleIndexResponse>>(response)) {
        std::vector<AssetBundleData> offered;
        for (const AssetBundleIndexResponse& row : *rows) offered.push_back(row.ToAssetBundleData());
        record.UpdateNewAssetBundles(offered, selectLoadList);
        record.SaveToFile();
    }
    // Passing a selection, even an empty one, bypasses the check for new players.
    const bool isDue = !record.NewAssetBundles().empty() && (selectLoadList || !NeedSkipAssetVersionCheck());
    callback(isDue ? RESULT_TYPE::VERSION_UP : RESULT_TYPE::NONE);
}

void AssetBundleManager::StartDownloadAssetBundle(SceneManager::FROM_TYPE fromType) {
    if (UserAssetBundleData::Instance().NewAssetBundles().empty()) return;
    // A retry after a failed download arrives here with the screen already open, and must not load
    // it again.
    if (SceneManager::CurrentSceneName() != downloadScene) SceneManager::LoadScene(downloadScene);
    FetchSizes(fromType);
}

bool AssetBundleManager::NeedSkipAssetVersionCheck() {
    // With a constant of 10, a player at stage 9 is skipped and one at stage 10 is not. If the
    // constant is missing, the limit is 0 and no stage from 0 up falls below it.
    return GlobalSaveDataManager::GetDefaultDungeonMaxStage() <
           ConstMasterManager::Instance().GetInt("ASSET_DOWNLOAD_MIN_STAGE", 0);
}

void AssetBundleManager::DestroyMasterInstances() {
    MasterTables::Instance().DropAll();
}

void AssetBundleManager::ClearAllCache() {
    // Bundles are let go before their files are deleted. The record is cleared both in memory and
    // on disk, so that neither still lists content that is gone.
    AssetBundleCache::Instance().Unload();
    UserAssetBundleData::Instance().Clear();
    RemovePath(UserAssetBundleData::SavePath());
    bundle_files::Clear();
    DestroyMasterInstances();
}

void AssetBundleManager::ClearCacheIfStuck() {
    if (!FileExists(UserAssetBundleData::SavePath())) return;
    const auto isStuck = [](const AssetBundleIndexResponse& row) {
        const AssetBundleData offered = row.ToAssetBundleData();
        const AssetBundleData* held = UserAssetBundleData::Instance().Find(offered.Name());
        // Held version 5 against an offered version 3 with another hash is stuck, since the offer
        // is not newer. An offered version 6 is an ordinary update, unless the player is still
        // skipped.
        return held && held->hash != offered.hash && (held->version >= offered.version || NeedSkipAssetVersionCheck());
    };
    const HttpResponse response = HttpClient::Fetch(HttpRequest::Get(Define::SERVER_ASSET_BUNDLE_VERSION_JSON_URL()));
    const auto rows = Decode<std::vector<AssetBundleIndexResponse>>(response);
    // Without an answer the cache is kept, so being offline costs the player nothing.
    if (rows && std::ranges::any_of(*rows, isStuck)) ClearAllCache();
}

Routine AssetBundleManager::FetchSizes(SceneManager::FROM_TYPE fromType) {
    const HttpRequest request = HttpRequest::Get(Define::ASSET_INFO_URL());
    const HttpResponse response = co_await HttpClient::Instance().Send(*this, request);
    if (const std::optional<AssetInfo> assetInfo = Decode<AssetInfo>(response)) {
        ShowConfirmDownloadingAsset(*assetInfo, fromType);
    } else {
        // Without the sizes there is no question to put, so the retry begins again from the start
        // scene.
        VersionChecker::ShowNetworkRetryDialog(SceneManager::LoadStartScene);
    }
}

void AssetBundleManager::ShowConfirmDownloadingAsset(const AssetInfo& assetInfo, SceneManager::FROM_TYPE fromType) {
    const std::int64_t size = CalcAssetDownloadSizeInByte(assetInfo, UserAssetBundleData::Instance().NewAssetBundles());
    const std::string question = Text("UI_CONFIRM_DL_ASSET", DownloadSizeText(size));
    // Any result other than OK leads back to the start scene and leaves the list of new bundles as
    // it is.
    MenuDialog::CreateInstance().SetDataOkCancelDialog("", question).Show([this, fromType](int pressed) {
        if (pressed == MenuDialog::ok) {
            Download(fromType);
        } else {
            SceneManager::LoadStartScene();
        }
    });
}

Routine AssetBundleManager::Download(SceneManager::FROM_TYPE fromType) {
    AssetBundleCache::Instance().Unload();
    // The handle is tested at each use because the screen may go while the routine is suspended.
    const Handle screen = World::Instance().Find<DownloadProgress>();
    if (screen) screen->ShowDownloading();

    UserAssetBundleData& record = UserAssetBundleData::Instance();
    // Taken before the loop, since the list shrinks. With 4 bundles, one done and the next half
    // fetched, the bar stands at (1 + 0.5) / 4 = 0.375.
    const auto total = static_cast<float>(record.NewAssetBundles().size());
    for (float done = 0; !record.NewAssetBundles().empty(); ++done) {
        // A copy, because the record's list may change while the routine waits for the call.
        const AssetBundleData bundle = record.NewAssetBundles().back();
        const HttpCall call = HttpClient::Instance().Send(*this, HttpRequest::Get(bundle.Url()));
        while (!call.IsDone()) {
            if (screen) screen->UpdateDownloadProgress((done + call.Progress()) / total);
            co_await NextFrame();
        }
        // The body is stored only if the status is ok. A failure to store ends the download too,
        // with the ok status passed on.
        if (call.Result().status != http::ok || !bundle_files::Store(bundle, call.Result().body)) {
            OnDownloadFailed(call.Result().status, fromType);
            co_return;
        }
        // Recorded at once, so that it survives the failure of a later one.
        record.SetNewAssetBundleAsDownloaded(static_cast<int>(record.NewAssetBundles().size()) - 1);
        record.SaveToFile();
    }
    OnDownloaded(fromType);
}

void AssetBundleManager::OnDownloadFailed(int status, SceneManager::FROM_TYPE fromType) {
    // Integer division compares the hundreds: 404 / 100 and 400 / 100 are both 4, so it is
    // refused. A 503, or an ok whose body could not be stored, is not, and can be tried again.
    const bool isRefused = status / 100 == http::badRequest / 100;
    VersionChecker::ShowNetworkRetryDialog([this, isRefused, fromType] {
        if (!isRefused) return StartDownloadAssetBundle(fromType);
        // Asking again would likely meet the same refusal, so this drops the offer and returns to
        // the title.
        UserAssetBundleData::Instance().UpdateNewAssetBundles({});
        SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::TITLE);
    });
}

void AssetBundleManager::OnDownloaded(SceneManager::FROM_TYPE fromType) {
    // Whatever was opened while the download ran is of the old content.
    AssetBundleCache::Instance().Unload(/*loadDefaultAssetBundleAfterUnload=*/true);
    DestroyMasterInstances();

    // The origin is settled here, when the lambda is made, and not when the player taps.
    const auto goOn = [origin = TermManager::IsTermUpdate() ? SceneManager::FROM_TYPE::TITLE : fromType] {
        SceneManager::Instance().ExecSecneChange(origin);
    };
    if (DownloadProgress* screen = World::Instance().Find<DownloadProgress>()) {
        screen->FinishDownload(goOn);
    } else {
        goOn();
    }
}
