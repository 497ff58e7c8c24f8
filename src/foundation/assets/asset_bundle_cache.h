#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"

class Bundle;
struct FigureModel;

/// Loads everything that a download can update: from its bundle when that has been downloaded, else from the built-in
/// resources. No loader fails. One that has to answer with nothing, or with its stand-in, reports to `Misses`.
class AssetBundleCache final {
public:
    static AssetBundleCache& Instance() { return Shared<AssetBundleCache>(); }

    /// Null unless the bundle is recorded as downloaded and opens. When its file is gone, this blocks to fetch it
    /// again.
    std::shared_ptr<Bundle> LoadAssetBundle(std::string_view name);
    bool IsLoaded(std::string_view name) const { return _loadedAssetBundles.contains(name); }
    /// Opens the bundle that holds what the figures share.
    void LoadDefaultAssetBundle() { LoadAssetBundle("default"); }
    /// Closes every bundle. What was loaded from them stays usable.
    void Unload(bool loadDefaultAssetBundleAfterUnload = false);

    /// The CSV text of a table such as "ConstMasterTable".
    std::optional<std::string> LoadDataTable(std::string_view dataName);

    // These two report no miss. A resource path is a folder with its final slash.
    Sprite LoadSpriteFromAssetBundle(std::string_view assetName, std::string_view assetBundleName);
    Sprite LoadSprite(std::string_view assetName, std::string_view assetBundleName, std::string_view resourcePath);

    Sprite LoadArtifactIcon(int artifactId);
    Sprite LoadArtifactIconFrame(int frameId);
    Sprite LoadArtifactIconBackground(int backgroundId);
    Sprite LoadCharacterIcon(int characterId);
    Sprite LoadCharacterIconFrame(int frameId);
    Sprite LoadCharacterIconBackground(int backgroundId);
    Sprite LoadCharacterIllust(int characterId);
    Sprite LoadCharacterIllustFrame(int frameId);
    Sprite LoadCharacterIllustBackground(int backgroundId);
    Sprite LoadTournamentIcon(int servantId);
    Sprite LoadStamp(std::string_view imageName);
    Sprite LoadMaterialIcon(std::string_view iconName);
    Sprite LoadStageBackground(std::string_view fileName);
    Sprite LoadStoryBackground(std::string_view fileName);
    Sprite LoadGachaBanner(std::string_view fileName);
    Sprite LoadHardQuestBanner(std::string_view fileName);
    Sprite LoadTournamentBanner(std::string_view fileName);
    Sprite LoadBountyBanner(std::string_view fileName);
    Sprite LoadCollaboration(std::string_view bundleName, std::string_view fileName);

    /// For a clip that may well be absent: no miss is reported.
    bool HasAudioClip(std::string_view audioName, std::string_view resourcePath, std::string_view assetBundleName);
    AudioClipPtr LoadAudioClip(std::string_view audioName, std::string_view resourcePath,
                               std::string_view assetBundleName);

    // What a `Figure` is made from.
    std::shared_ptr<const FigureModel> LoadSdCharacterPrefab(std::string_view prefabName);
    std::shared_ptr<const FigureModel> LoadEnemy(std::string_view prefabName);
    /// Null when there is none, as story characters have no stand-in.
    std::shared_ptr<const FigureModel> LoadStoryCharacterPrefab(std::string_view prefabName);

    // The bundles that hold one item each.
    static std::string CharacterBundleName(int characterId);
    static std::string ArtifactBundleName(int artifactId);
    static std::string TournamentIconBundleName(int servantId);
    static std::string SdCharacterBundleName(std::string_view prefabName);
    static std::string EnemyBundleName(std::string_view prefabName);
    static std::string StoryCharacterBundleName(std::string_view prefabName);

private:
    std::optional<std::string> Read(const std::string& fileName, std::string_view bundleName,
                                    std::string_view resourcePath);
    /// With the stand-in from the same built-in folder, when one is named. An empty bundle name skips the bundles.
    Sprite LoadPicture(std::string_view name, std::string_view bundleName, std::string_view folder,
                       std::string_view standIn = "");
    std::shared_ptr<const FigureModel> LoadFigure(std::string_view name, std::string_view bundleName,
                                                  std::string_view folder, std::string_view standIn = "");

    std::map<std::string, std::shared_ptr<Bundle>, std::less<>> _loadedAssetBundles;
};
