#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/download/download_plan.h"
#include "app/scenes/scene_manager.h"
#include "engine/scene/singleton_component.h"

/// Keeps the downloaded content up to date: it finds out which bundles are due, and fetches them on the download
/// screen once the player has agreed to their size.
class AssetBundleManager final : public SingletonComponent<AssetBundleManager, Lifetime::Run> {
public:
    enum class RESULT_TYPE { NONE, VERSION_UP, ERROR };

    /// Reports `VERSION_UP` when something is due: of the selection, or else of everything unless the player has only
    /// just begun. A server that does not answer changes nothing. The check outlives the scene, so `Guard` the
    /// callback.
    Routine CheckAssetVersion(std::function<void(RESULT_TYPE)> callback,
                              std::optional<std::vector<std::string>> selectLoadList = std::nullopt);
    /// Opens the download screen if anything is due, and afterwards routes on as coming from `fromType`.
    void StartDownloadAssetBundle(SceneManager::FROM_TYPE fromType);

    static bool NeedSkipAssetVersionCheck();
    /// Makes every table load afresh on its next use.
    static void DestroyMasterInstances();
    /// Forgets and deletes all that was downloaded.
    static void ClearAllCache();
    /// Clears the cache if a bundle in it differs from the server's and yet would not be replaced: it came from another
    /// server, whose versions do not compare, or the player is too new to be asked. Blocks for the server's answer.
    static void ClearCacheIfStuck();

private:
    Routine FetchSizes(SceneManager::FROM_TYPE fromType);
    void ShowConfirmDownloadingAsset(const AssetInfo& assetInfo, SceneManager::FROM_TYPE fromType);
    Routine Download(SceneManager::FROM_TYPE fromType);
    void OnDownloadFailed(int status, SceneManager::FROM_TYPE fromType);
    static void OnDownloaded(SceneManager::FROM_TYPE fromType);
};
