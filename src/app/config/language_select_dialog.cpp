#include "app/config/language_select_dialog.h"

#include "app/scenes/scene_manager.h"
#include "online/board/ng_word_master.h"
#include "online/ranking/ranking_manager.h"

using Language = StringMasterManager::Language;

LanguageSelectDialog::LanguageSelectDialog() {
    // Written in both languages, and each language named in its own, for a player who cannot read the current one.
    SetTitle(Text("UI_CONFIG_LANGUAGE"));
    titleText->AnyLanguage();
    SetBody(Text("UI_LANGUAGE_SELECT_BODY"));
    bodyText->AnyLanguage();
    SetClosable();
    Button& japanese = LanguageButton(Language::Japanese, "UI_LANGUAGE_JAPANESE");
    japanese.GetInChildren<Label>()->AnyLanguage();
    AddFooter(
        ui::Row(japanese.OnClick([this] { OnJapaneseSelectButton(); }),
                LanguageButton(Language::English, "UI_LANGUAGE_ENGLISH").OnClick([this] { OnEnglishSelectButton(); }))
            .Equal());
}

Button& LanguageSelectDialog::LanguageButton(Language language, std::string_view nameKey) {
    // The current language is marked as chosen, and only the other one can be tapped.
    const bool current = language == StringMasterManager::CurrentLanguage();
    Button& button = ui::Button(Text(nameKey), current ? theme.primary : theme.secondary)
                         .Named(std::string(EnumName(language)))
                         .Interactable(!current)
                         .SetSelected(current);
    if (current) button.SetIcon("Sprite/ui/check");
    return button;
}

void LanguageSelectDialog::Select(Language language) {
    StringMasterManager::SetLanguage(language);
    NgWordMasterManager::Instance().SetLang();
    RankingManager::SendUserProfile(Guard([this](bool /*isSent*/) {
        Hide();
        SceneManager::LoadScene("stage");
    }));
}
