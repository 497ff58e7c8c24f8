/*
 * Turns a key into the text that is shown: the row is found by key, the current language picks the
 * column, and the arguments are filled in. The language is held apart from the manager and is read
 * from the save when it is first asked for.
 */
#include "foundation/master/string_master.h"

#include <fmt/format.h>

#include "engine/core/misses.h"
#include "engine/core/text.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/settings.h"

namespace {

using Language = StringMasterManager::Language;

/// The value of the LANGUAGE user setting.
constexpr std::string_view languageSaveKey = "CONFIG_VALUE_SAVE_KEYLANGUAGE";

/// Apart from the manager, which a download replaces.
struct LanguageInUse {
    // Empty until a language is loaded or set, which is what makes CurrentLanguage load it.
    std::optional<Language> currentLanguage;
};

} // namespace

const StringMasterManager& StringMasterManager::Instance() {
    return MasterManager::Instance();
}

const std::string& StringMasterManager::GetRaw(std::string_view key) const {
    const StringMaster& row = GetByKey(key);
    return IsLangJa() ? row.ja : row.en;
}

bool StringMasterManager::Has(std::string_view key) const {
    return !GetRaw(key).empty();
}

std::string StringMasterManager::Get(std::string_view key, const std::vector<std::string>& replaceArgs) const {
    if (key.empty()) return {};
    std::string shown = GetRaw(key);
    // Has reads the same text without reporting, so optional keys can be tested there first.
    if (shown.empty()) Misses::Report("text", key);
    for (std::size_t i = 0; i < replaceArgs.size(); ++i) {
        // Placeholders count from 1, so replaceArgs[0] fills [p1].
        shown = text::Replace(shown, fmt::format("[p{}]", i + 1), replaceArgs[i]);
    }
    // Runs after the arguments are in, so a backslash-n inside an argument becomes a line break
    // too.
    return text::Replace(shown, "\\n", "\n");
}

std::string StringMasterManager::GetServantName(int servantId) {
    // The id is padded to three digits: 7 gives SERVANT_NAME_007.
    return Text(fmt::format("SERVANT_NAME_{:03}", servantId));
}

std::string StringMasterManager::GetServantDesc(int servantId) {
    return Text(fmt::format("SERVANT_DESC_{:03}", servantId));
}

std::string StringMasterManager::GetArtifactName(int artifactId) {
    return Text(fmt::format("ARTIFACT_NAME_{:03}", artifactId));
}

std::string StringMasterManager::GetArtifactDesc(int artifactId) {
    return Text(fmt::format("ARTIFACT_DESC_{:03}", artifactId));
}

std::string StringMasterManager::GetUserTitle(int titleId) {
    // Titles are not padded: 7 gives USER_TITLE_7.
    return Text(fmt::format("USER_TITLE_{}", titleId));
}

Language StringMasterManager::CurrentLanguage() {
    const LanguageInUse& inUse = SaveBound<LanguageInUse>();
    // Both branches of LoadLanguage end by setting the language, so the optional has a value when
    // it is read below.
    if (!inUse.currentLanguage) LoadLanguage();
    return *inUse.currentLanguage;
}

void StringMasterManager::SetCurrentLanguage(Language language) {
    SaveBound<LanguageInUse>().currentLanguage = language;
}

void StringMasterManager::SetLanguage(Language language) {
    SetCurrentLanguage(language);
    SaveWrapper::SetString(languageSaveKey, EnumName(language));
}

void StringMasterManager::LoadLanguage() {
    if (const std::optional<Language> saved = ParseEnum<Language>(SaveWrapper::GetString(languageSaveKey))) {
        SetCurrentLanguage(*saved);
    } else {
        // The device's language is saved here, so changing it on the device later does not change
        // the game's.
        SetLanguage(GetSystemLanguage());
    }
}

Language StringMasterManager::GetSystemLanguage() {
    return Settings::Instance().deviceLanguage == "en" ? Language::English : Language::Japanese;
}
