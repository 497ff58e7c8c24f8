#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/keyed_master_manager.h"
#include "foundation/master/text.h"

struct StringMaster {
    std::string key;
    std::string ja;
    std::string en;
    /// Carried for translations to come; never shown.
    std::string tc;
    std::string sc;
    std::string ko;
    RECORD_FIELDS(key, ja, en, tc, sc, ko)
};

using StringMasterTable = MasterTable<StringMaster>;

/// Every text that players see, and the language they see it in. Screens reach it through `Text(key, arguments...)`.
class StringMasterManager final : public KeyedMasterManager<StringMasterManager, StringMasterTable> {
public:
    NAMED_MEMBER_ENUM(Language, Japanese, English);

    StringMasterManager() : KeyedMasterManager(UnevenLines::Taken) {}
    static const StringMasterManager& Instance();

    /// The key's text in the current language, with no fallback to the other. The placeholders are replaced in order,
    /// and then each backslash-n becomes a line break.
    std::string Get(std::string_view key, const std::vector<std::string>& replaceArgs = {}) const;
    /// Whether the key has a text in the current language, for keys that may rightly be absent.
    bool Has(std::string_view key) const;
    /// The Japanese column as it stands.
    const std::string& GetForceJa(std::string_view key) const { return GetByKey(key).ja; }

    static std::string GetServantName(int servantId);
    static std::string GetServantDesc(int servantId);
    static std::string GetArtifactName(int artifactId);
    static std::string GetArtifactDesc(int artifactId);
    static std::string GetUserTitle(int titleId);

    /// Loaded from the save on first use, and again after the save was replaced.
    static Language CurrentLanguage();
    /// Changes the language for this run only.
    static void SetCurrentLanguage(Language language);
    /// Changes the language and saves the choice.
    static void SetLanguage(Language language);
    /// Takes the saved language; with none saved, takes the device's and saves it.
    static void LoadLanguage();
    static Language GetSystemLanguage();
    static bool IsLangJa() { return CurrentLanguage() == Language::Japanese; }
    /// "ja" or "en".
    static std::string GetLangName() { return IsLangJa() ? "ja" : "en"; }

private:
    const std::string& GetRaw(std::string_view key) const;
};
