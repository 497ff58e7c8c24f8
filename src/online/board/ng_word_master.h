#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"
#include "foundation/master/string_master.h"

/// A word that may not be posted.
struct NgWordMaster {
    /// "bbs" or "story_maker".
    std::string type;
    std::string lang;
    std::string word;
    RECORD_FIELDS(type, lang, word)
};

using NgWordMasterTable = MasterTable<NgWordMaster>;

/// The banned words of the player's language. A hit is reported as "UI_DIALOG_POST_NG_WORD", in a large dialog.
class NgWordMasterManager final : public MasterManager<NgWordMasterManager, NgWordMasterTable> {
public:
    /// Follows a change of language.
    void SetLang() const { lang = StringMasterManager::GetLangName(); }

    std::vector<std::string> GetListFromType(std::string_view type) const {
        std::vector<std::string> words;
        for (const NgWordMaster* row : Where(&NgWordMaster::type, type, &NgWordMaster::lang, lang)) {
            words.push_back(row->word);
        }
        return words;
    }

    /// The first word of the table that occurs in the text, letter for letter, even inside a longer word.
    std::optional<std::string> FindWordIn(std::string_view type, std::string_view text) const {
        for (const std::string& word : GetListFromType(type)) {
            if (text.find(word) != std::string_view::npos) return word;
        }
        return std::nullopt;
    }

private:
    mutable std::string lang = StringMasterManager::GetLangName();
};
