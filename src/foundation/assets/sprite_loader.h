#pragma once

#include <string_view>

#include "engine/render/sprite.h"

/// Loads the pictures that are built in, by their atlas (a folder of content/art) and name. An empty name gives the
/// empty sprite; so does an unknown one, which is reported to `Misses`.
class SpriteLoader final {
public:
    SpriteLoader() = delete;

    static Sprite Load(std::string_view fileName, std::string_view atlasName);
    /// The same for a picture that may well be absent: no miss is reported.
    static Sprite Find(std::string_view fileName, std::string_view atlasName);

    static Sprite LoadArtifact(std::string_view fileName) { return Load(fileName, "artifact_icon"); }
    static Sprite LoadServantIcon(std::string_view fileName) { return Load(fileName, "servant_icon"); }
    static Sprite LoadServantIllust(std::string_view fileName) { return Load(fileName, "servant_illust"); }
    static Sprite LoadStageEnemy(std::string_view fileName) { return Load(fileName, "enemy_stage"); }
    static Sprite LoadGroundStage(std::string_view fileName) { return Load(fileName, "ground_stage"); }

    static Sprite LoadResourceIcon(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadAttribute(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadConfig(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadOmamori(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadPlayerStatusIcon(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadProfileIcon(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadSkillIcon(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadShopIcon(std::string_view fileName) { return Load(fileName, iconAtlas); }
    static Sprite LoadShopPop(std::string_view fileName) { return Load(fileName, iconAtlas); }

    static Sprite LoadGachaRarityIcon(int rarity);
    static Sprite LoadTitleIcon(int rarity);
    static Sprite LoadServantIllustFrame(int frameId);
    static Sprite LoadServantIllustBackground(int backgroundId);
    /// A built-in icon, else a downloaded one.
    static Sprite LoadMaterial(std::string_view fileName);
    static Sprite LoadBounty(std::string_view fileName);
    /// In English, the variant ending in "_en" when there is one.
    static Sprite LoadSpecialDialog(std::string_view fileName);
    static Sprite LoadQuestIcon(std::string_view imageFolder, std::string_view fileName);

private:
    static constexpr std::string_view iconAtlas = "resources_atlas";
};
