#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/registry.h"

/// What differs from one installation or deployment to the next. It is filled once, before the game starts.
struct Settings {
    static Settings& Instance() { return Shared<Settings>(); }

    /// Holds the save and the downloaded content.
    std::filesystem::path dataFolder;

    /// The device's two-letter language code, which picks the language of the first start.
    std::string deviceLanguage = "ja";

    /// The base addresses of the game server, the content files and the web pages; each ends in "/".
    std::string serverUrl;
    std::string contentUrl;
    std::string webUrl;

    /// The link in shared texts, the social page, and the store's web page for the game. Each that is empty stands
    /// for the store page among the web pages.
    std::string shareLink;
    std::string socialPageUrl;
    std::string storePageUrl;
    /// When empty, the front page of the web pages.
    std::string officialSiteUrl;

    /// The form that the end-of-service dialog leads to, the one among the web pages when empty, and its field for the
    /// user id.
    std::string refundFormUrl;
    std::string refundFormUserIdField = "userid";

    /// What the store and the server know this build as.
    std::string packageId = "game.lanterndeep";
    std::string appVersion = "1.0.0";

    /// Encrypts the records of `LocalData`. Backups carry those entries as they are, so every installation of one
    /// deployment must have the same password.
    std::string recordPassword = "q7LmX2vRk9TzB4wN";

    /// What the ad network, the attribution service and game services know the game's things as.
    std::string videoAdUnitId = "house-video";
    std::string interstitialAdUnitId = "house-interstitial";
    std::string bannerAdUnitId = "house-banner";
    std::string attributionAppToken = "lanterndeep0";
    std::vector<std::string> achievementIds = {"stage_50", "stage_100", "stage_150", "stage_200", "stage_250"};

    /// When given, analytics and attribution events are appended to this file.
    std::string analyticsFile;

    /// Switch on the developer menus, and the shortcuts for checking translations.
    bool debugMode = false;
    bool debugTranslateMode = false;

    /// Those that a settings file may give.
    RECORD_FIELDS(serverUrl, contentUrl, webUrl, shareLink, socialPageUrl, storePageUrl, officialSiteUrl, refundFormUrl,
                  refundFormUserIdField, packageId, appVersion, recordPassword, videoAdUnitId, interstitialAdUnitId,
                  bannerAdUnitId, attributionAppToken, achievementIds, analyticsFile)
};
