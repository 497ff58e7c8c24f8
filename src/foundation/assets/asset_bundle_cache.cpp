#include "foundation/assets/asset_bundle_cache.h"

#include <fmt/format.h>

#include "engine/animation/figure_model.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/misses.h"
#include "engine/core/text.h"
#include "engine/net/http_client.h"
#include "foundation/assets/bundle_files.h"
#include "foundation/assets/sprite_loader.h"

namespace {

constexpr std::string_view enemyWord = "enemy_";

// A template so that the suffix may be a number or a text: "artifact_" and 7 give "artifact_7".
template <class Suffix>
std::string Name(std::string_view prefix, const Suffix& suffix) {
    return fmt::format("{}{}", prefix, suffix);
}

std::shared_ptr<Bundle> FetchAgain(const AssetBundleData& bundle) {
    const HttpResponse response = HttpClient::Fetch(HttpRequest::Get(bundle.Url()));
    // Null also when the download succeeded but could not be stored.
    return response.Succeeded() ? bundle_files::Store(bundle, response.body) : nullptr;
}

} // namespace

std::shared_ptr<Bundle> AssetBundleCache::LoadAssetBundle(std::string_view name) {
    if (const auto open = _loadedAssetBundles.find(name); open != _loadedAssetBundles.end()) return open->second;
    const AssetBundleData* recorded = UserAssetBundleData::Instance().Find(name);
    // A bundle with no record, or with version 0, is never requested from the server here.
    if (!recorded || recorded->version == 0) return nullptr;
    std::shared_ptr<Bundle> bundle = bundle_files::Open(*recorded);
    if (!bundle) bundle = FetchAgain(*recorded);
    // Only a success is remembered, so the next call for a bundle that failed tries the file, and
    // then the download, once more.
    if (bundle) _loadedAssetBundles.emplace(name, bundle);
    return bundle;
}

void AssetBundleCache::Unload(bool loadDefaultAssetBundleAfterUnload) {
    // This drops only the cache's own share of each bundle; a caller still holding the pointer
    // keeps it alive.
    _loadedAssetBundles.clear();
    if (loadDefaultAssetBundleAfterUnload) LoadDefaultAssetBundle();
}

std::optional<std::string> AssetBundleCache::Read(const std::string& fileName, std::string_view bundleName,
                                                  std::string_view resourcePath) {
    if (const std::shared_ptr<Bundle> bundle = LoadAssetBundle(bundleName)) {
        // The bundle is asked for the bare file name, the resources for the name behind its
        // folder. The table "ConstMasterTable" is "ConstMasterTableAsset.csv" in "master", else
        // "Master/ConstMasterTableAsset.csv".
        if (std::optional<std::string> bytes = bundle->Read(fileName)) return bytes;
    }
    return Resources::Instance().Read(Name(resourcePath, fileName));
}

std::optional<std::string> AssetBundleCache::LoadDataTable(std::string_view dataName) {
    return Read(Name(dataName, "Asset.csv"), "master", "Master/");
}

bool AssetBundleCache::HasAudioClip(std::string_view audioName, std::string_view resourcePath,
                                    std::string_view assetBundleName) {
    // The whole clip is read to answer this, so the call can open the bundle or even fetch it.
    return Read(Name(audioName, ".ogg"), assetBundleName, resourcePath).has_value();
}

AudioClipPtr AssetBundleCache::LoadAudioClip(std::string_view audioName, std::string_view resourcePath,
                                             std::string_view assetBundleName) {
    // A file found in neither place goes on as empty bytes.
    std::string bytes = Read(Name(audioName, ".ogg"), assetBundleName, resourcePath).value_or("");
    AudioClipPtr clip = AudioClip::Load(std::string(audioName), std::move(bytes));
    // An empty name counts as no sound wanted, so it is not reported.
    if (!clip && !audioName.empty()) Misses::Report("sound", Name(resourcePath, audioName));
    return clip;
}

Sprite AssetBundleCache::LoadSpriteFromAssetBundle(std::string_view assetName, std::string_view assetBundleName) {
    const std::shared_ptr<Bundle> bundle = LoadAssetBundle(assetBundleName);
    return bundle ? bundle->FindSprite(assetName) : Sprite();
}

Sprite AssetBundleCache::LoadSprite(std::string_view assetName, std::string_view assetBundleName,
                                    std::string_view resourcePath) {
    const Sprite downloaded = LoadSpriteFromAssetBundle(assetName, assetBundleName);
    return downloaded ? downloaded : Resources::Instance().FindSprite(Name(resourcePath, assetName));
}

Sprite AssetBundleCache::LoadPicture(std::string_view name, std::string_view bundleName, std::string_view folder,
                                     std::string_view standIn) {
    Sprite sprite = LoadSpriteFromAssetBundle(name, bundleName);
    if (!sprite) sprite = SpriteLoader::Load(name, folder);
    return sprite ? sprite : SpriteLoader::Load(standIn, folder);
}

Sprite AssetBundleCache::LoadArtifactIcon(int artifactId) {
    return LoadPicture(Name("artifact_icon_", artifactId), ArtifactBundleName(artifactId), "artifact_icon");
}

Sprite AssetBundleCache::LoadArtifactIconFrame(int frameId) {
    return LoadPicture(Name("artifact_icon_frame", frameId), "", "artifact_icon", "artifact_icon_frame0");
}

Sprite AssetBundleCache::LoadArtifactIconBackground(int backgroundId) {
    // The number follows an underscore here, unlike in "servant_icon_bg1", so the two patterns
    // cannot be merged.
    return LoadPicture(Name("artifact_icon_bg_", backgroundId), "", "artifact_icon", "artifact_icon_bg_1");
}

Sprite AssetBundleCache::LoadCharacterIcon(int characterId) {
    // The icon and the illustration of a character come from the same bundle, such as
    // "character_5", which is therefore opened once for both.
    return LoadPicture(Name("servant_icon_", characterId), CharacterBundleName(characterId), "servant_icon");
}

Sprite AssetBundleCache::LoadCharacterIconFrame(int frameId) {
    return LoadPicture(Name("servant_icon_frame", frameId), "", "servant_icon", "servant_icon_frame0");
}

Sprite AssetBundleCache::LoadCharacterIconBackground(int backgroundId) {
    return LoadPicture(Name("servant_icon_bg", backgroundId), "", "servant_icon", "servant_icon_bg1");
}

Sprite AssetBundleCache::LoadCharacterIllust(int characterId) {
    return LoadPicture(Name("servant_illust_", characterId), CharacterBundleName(characterId), "servant_illust");
}

Sprite AssetBundleCache::LoadCharacterIllustFrame(int frameId) {
    // The folder differs from that of the illustrations themselves, which is "servant_illust".
    return LoadPicture(Name("servant_illust_frame", frameId), "", "servant_frame", "servant_illust_frame0");
}

Sprite AssetBundleCache::LoadCharacterIllustBackground(int backgroundId) {
    return LoadPicture(Name("servant_illust_bg", backgroundId), "", "servant_frame", "servant_illust_bg1");
}

Sprite AssetBundleCache::LoadTournamentIcon(int servantId) {
    const std::string name = TournamentIconBundleName(servantId);
    // The bundle and the picture in it share one name. No built-in picture of the servant is tried
    // before the default.
    const Sprite downloaded = LoadSpriteFromAssetBundle(name, name);
    return downloaded ? downloaded : SpriteLoader::Load("t_icon_default", "tournament");
}

Sprite AssetBundleCache::LoadStamp(std::string_view imageName) {
    const Sprite stamp = LoadPicture(imageName, "stamp", "stamp");
    return stamp ? stamp : LoadSpriteFromAssetBundle("stamp_01", "stamp");
}

Sprite AssetBundleCache::LoadMaterialIcon(std::string_view iconName) {
    return LoadPicture(iconName, "materialicon", "materialicon");
}

Sprite AssetBundleCache::LoadStageBackground(std::string_view fileName) {
    // Each background has a bundle to itself: "bg3" is sought in "bg_stage_bg3", then in the
    // built-in folder, and "bg1" replaces it if both fail.
    return LoadPicture(fileName, Name("bg_stage_", fileName), "bg_stage", "bg1");
}

Sprite AssetBundleCache::LoadStoryBackground(std::string_view fileName) {
    return LoadPicture(fileName, Name("story_bg_", fileName), "bg_story", "story_bg_1");
}

Sprite AssetBundleCache::LoadGachaBanner(std::string_view fileName) {
    return LoadPicture(fileName, Name("gacha_image_", fileName), "gacha_image", "gacha_bg1");
}

Sprite AssetBundleCache::LoadHardQuestBanner(std::string_view fileName) {
    // Only the bundle's name is put in lower case; the picture is looked up with the case it was
    // given.
    return LoadPicture(fileName, "hard_quest_" + text::ToLower(fileName), "hard_quest", "hardQuest_title_image_1");
}

Sprite AssetBundleCache::LoadTournamentBanner(std::string_view fileName) {
    return LoadPicture(fileName, "tournament_" + text::ToLower(fileName), "tournament", "tournament_title_default");
}

Sprite AssetBundleCache::LoadBountyBanner(std::string_view fileName) {
    return LoadPicture(fileName, "bounty_" + text::ToLower(fileName), "bounty", "bounty_title_image");
}

Sprite AssetBundleCache::LoadCollaboration(std::string_view bundleName, std::string_view fileName) {
    const std::string campaign = text::ToLower(bundleName);
    Sprite sprite = LoadSpriteFromAssetBundle(fileName, "collaboration_" + campaign);
    // No built-in folder is tried for these, so the miss is reported right here.
    if (!sprite) Misses::Report("sprite", fmt::format("不正なコラボリソース名:{}.{}", campaign, fileName));
    return sprite;
}

std::shared_ptr<const FigureModel> AssetBundleCache::LoadFigure(std::string_view name, std::string_view bundleName,
                                                                std::string_view folder, std::string_view standIn) {
    if (const std::shared_ptr<Bundle> bundle = LoadAssetBundle(bundleName)) {
        // The "default" bundle goes along with every downloaded figure, and is null when it cannot
        // be opened.
        if (auto downloaded = FigureModel::Load(*bundle, name, LoadAssetBundle("default").get())) return downloaded;
    }
    if (auto builtIn = FigureModel::Load(Name(folder, name))) return builtIn;
    if (!name.empty()) Misses::Report("figure", Name(folder, name));
    return standIn.empty() ? nullptr : FigureModel::Load(Name(folder, standIn));
}

std::shared_ptr<const FigureModel> AssetBundleCache::LoadSdCharacterPrefab(std::string_view prefabName) {
    // The folder needs its final slash, as `LoadFigure` joins it to the name with nothing between.
    return LoadFigure(prefabName, SdCharacterBundleName(prefabName), "Prefab/servant/", "servant_default");
}

std::shared_ptr<const FigureModel> AssetBundleCache::LoadEnemy(std::string_view prefabName) {
    return LoadFigure(prefabName, EnemyBundleName(prefabName), "Prefab/enemy_stage/", "enemy_normal");
}

std::shared_ptr<const FigureModel> AssetBundleCache::LoadStoryCharacterPrefab(std::string_view prefabName) {
    return LoadFigure(prefabName, StoryCharacterBundleName(prefabName), "Prefab/chara_story/");
}

std::string AssetBundleCache::CharacterBundleName(int characterId) {
    return Name("character_", characterId);
}

std::string AssetBundleCache::ArtifactBundleName(int artifactId) {
    return Name("artifact_", artifactId);
}

std::string AssetBundleCache::TournamentIconBundleName(int servantId) {
    return Name("tournament_icon_", servantId);
}

std::string AssetBundleCache::SdCharacterBundleName(std::string_view prefabName) {
    return Name("sd_", prefabName);
}

std::string AssetBundleCache::EnemyBundleName(std::string_view prefabName) {
    // "enemy_slime" gives "sd_slime", while the figure inside is still sought under its full name.
    // A name without the word passes unchanged.
    return SdCharacterBundleName(text::Replace(prefabName, enemyWord, ""));
}

std::string AssetBundleCache::StoryCharacterBundleName(std::string_view prefabName) {
    // A numbered enemy keeps the word, as the bare number could be another character's name.
    bool isNumberedEnemy = false;
    // "enemy_3" gives "story_character_enemy_3", but "enemy_queen" gives "story_character_queen".
    // The word and digit count anywhere in the name.
    for (int digit = 0; digit <= 9; ++digit) isNumberedEnemy |= text::Contains(prefabName, Name(enemyWord, digit));
    return Name("story_character_",
                isNumberedEnemy ? std::string(prefabName) : text::Replace(prefabName, enemyWord, ""));
}
