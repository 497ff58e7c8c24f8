/*
 * Builds the app's addresses from the bases in Settings, the fixed environment and system names,
 * and the player's id and language. Web pages, downloadable content and server calls each have
 * their own helper for the base, and the queries are added behind it. Settings are read on each
 * call, so a changed base takes effect at once.
 */
#include "foundation/net/define.h"

#include "engine/core/text.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/settings.h"

namespace {

struct SkipMode {
    bool on = false;
};

std::string WebFile(std::string_view path) {
    // No slash is put after the base, so it has to bring its own: "store.html" gives the base
    // followed by release/store.html.
    return fmt::format("{}{}/{}", Settings::Instance().webUrl, Define::ENVIRONMENT, path);
}

std::string ContentFile(std::string_view name) {
    // Content is also split by system, as in release/android/asset_info.json.
    return fmt::format("{}{}/{}/{}", Settings::Instance().contentUrl, Define::ENVIRONMENT, Define::OS_NAME, name);
}

std::string OrStorePage(const std::string& link) {
    return link.empty() ? WebFile("store.html") : link;
}

} // namespace

bool Define::DEBUG_MODE() {
    return Settings::Instance().debugMode;
}

bool Define::DEBUG_TRANSLATE_MODE() {
    return Settings::Instance().debugTranslateMode;
}

bool& Define::DEBUG_SKIP_MODE() {
    // Returns a reference into shared state, so callers switch the mode by assigning to the
    // result.
    return Shared<SkipMode>().on;
}

std::string Define::GetServerDefaultParam() {
    // The version comes from Settings and is escaped so that it cannot break the query; the other
    // values are constants.
    return fmt::format("?appid={}&osname={}&version={}&lang=ja", APP_ID, OS_NAME,
                       text::UrlEscape(Settings::Instance().appVersion));
}

std::string Define::GetServerDefaultParamWithUserId() {
    return WithQuery(GetServerDefaultParam(), WithPlayerKeys());
}

std::string Define::GetServerDefaultParamWithLanguage() {
    // Joined with "&" because the default query already begins with "?".
    return GetServerDefaultParam() + "&user_language=" + StringMasterManager::GetLangName();
}

RequestFields Define::WithPlayerKeys(RequestFields keys) {
    keys.emplace_back("userid", GlobalSaveDataManager::GetUserId());
    keys.emplace_back("user_language", StringMasterManager::GetLangName());
    return keys;
}

std::string Define::MAINTENANCE_URL() {
    return WebFile("maintenance.txt");
}

std::string Define::SHARE_URL() {
    return OrStorePage(Settings::Instance().shareLink);
}

std::string Define::OFFICIAL_SITE_URL() {
    const std::string& site = Settings::Instance().officialSiteUrl;
    // The fallback is the index page in the player's language, whereas the links above and below
    // fall back to store.html, which has no language folder.
    return site.empty() ? Page("index.html") : site;
}

std::string Define::SOCIAL_PAGE_URL() {
    return OrStorePage(Settings::Instance().socialPageUrl);
}

std::string Define::STORE_PAGE_URL() {
    return OrStorePage(Settings::Instance().storePageUrl);
}

std::string Define::GetAssetBundleUrl(std::string_view name, std::string_view hash) {
    // Each part is escaped on its own and the hyphen added between them. As the hash is part of
    // the name, content with a new hash gets a new address.
    return ContentFile(text::UrlEscape(name) + "-" + text::UrlEscape(hash));
}

std::string Define::ASSET_INFO_URL() {
    return ContentFile("asset_info.json");
}

std::string Define::Bare(std::string_view path) {
    return Settings::Instance().serverUrl + std::string(path);
}

std::string Define::Page(std::string_view path) {
    // The language is a folder, so help.html becomes release/ja/help.html for Japanese.
    return WebFile(fmt::format("{}/{}", StringMasterManager::GetLangName(), path));
}
