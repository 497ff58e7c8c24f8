/*
 * Turns names and numbers into paths of built-in pictures, and passes the kinds that can be
 * downloaded on to `AssetBundleCache`. That class calls `Load` here for its own fallbacks, so the
 * two depend on each other.
 */
#include "foundation/assets/sprite_loader.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"

namespace {

std::string PathOf(std::string_view fileName, std::string_view atlasName) {
    return fmt::format("Sprite/{}/{}", atlasName, fileName);
}

} // namespace

Sprite SpriteLoader::Load(std::string_view fileName, std::string_view atlasName) {
    return fileName.empty() ? Sprite() : Resources::Instance().LoadSprite(PathOf(fileName, atlasName));
}

Sprite SpriteLoader::Find(std::string_view fileName, std::string_view atlasName) {
    return Resources::Instance().FindSprite(PathOf(fileName, atlasName));
}

Sprite SpriteLoader::LoadGachaRarityIcon(int rarity) {
    return Load(fmt::format("gacha_rarity{}", rarity), iconAtlas);
}

Sprite SpriteLoader::LoadTitleIcon(int rarity) {
    return Load(fmt::format("titile_icon_{}", rarity), iconAtlas);
}

Sprite SpriteLoader::LoadServantIllustFrame(int frameId) {
    return Load(fmt::format("servant_illust_frame{}", frameId), "servant_frame");
}

Sprite SpriteLoader::LoadServantIllustBackground(int backgroundId) {
    return Load(fmt::format("servant_illust_bg{}", backgroundId), "servant_frame");
}

Sprite SpriteLoader::LoadMaterial(std::string_view fileName) {
    // The built-in icon wins here, the reverse of the order in `LoadPicture`; the bundle is opened
    // only when there is none.
    const Sprite builtIn = Find(fileName, iconAtlas);
    return builtIn ? builtIn : AssetBundleCache::Instance().LoadMaterialIcon(fileName);
}

Sprite SpriteLoader::LoadBounty(std::string_view fileName) {
    return AssetBundleCache::Instance().LoadBountyBanner(fileName);
}

Sprite SpriteLoader::LoadSpecialDialog(std::string_view fileName) {
    constexpr std::string_view atlas = "special_dialog";
    // Outside Japanese, "sale" is first sought as "sale_en"; without such a picture the plain name
    // serves every language.
    const Sprite english = StringMasterManager::IsLangJa() ? Sprite() : Find(std::string(fileName) + "_en", atlas);
    return english ? english : Load(fileName, atlas);
}

Sprite SpriteLoader::LoadQuestIcon(std::string_view imageFolder, std::string_view fileName) {
    // The folder need only contain the word, so a longer path matches too. With neither word the
    // sprite is empty.
    if (text::Contains(imageFolder, "material_icon")) return LoadMaterial(fileName);
    if (text::Contains(imageFolder, "hard_quest")) return AssetBundleCache::Instance().LoadHardQuestBanner(fileName);
    return {};
}
