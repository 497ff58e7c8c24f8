#pragma once

#include "app/dialogs/menu_dialog.h"
#include "foundation/master/string_master.h"

/// Switches between Japanese and English. No screen follows such a change, so the battle scene is then loaded anew.
class LanguageSelectDialog final : public MenuDialog {
public:
    LanguageSelectDialog();
    static LanguageSelectDialog& Open() { return Spawn<LanguageSelectDialog>(); }

    void Initialize() { Show(); }
    void OnJapaneseSelectButton() { Select(StringMasterManager::Language::Japanese); }
    void OnEnglishSelectButton() { Select(StringMasterManager::Language::English); }

private:
    Button& LanguageButton(StringMasterManager::Language language, std::string_view nameKey);
    void Select(StringMasterManager::Language language);
};
