/*
 * Builds the same labels once in Japanese and once in English, and checks how the attached
 * components change their visibility, size and shrinking. The language is set before the labels
 * are built, and a step runs before anything is checked.
 */
#include "app/language/language_components.h"

#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace {

using Language = StringMasterManager::Language;

class LanguageComponents : public UiFixture {
protected:
    // The language is shared by the whole process, so it is put back for the tests that follow.
    ~LanguageComponents() override { StringMasterManager::SetCurrentLanguage(Language::Japanese); }
};

TEST_F(LanguageComponents, SuitTheScreenToTheLanguageItIsBuiltIn) {
    for (const Language language : {Language::Japanese, Language::English}) {
        StringMasterManager::SetCurrentLanguage(language);
        const bool japanese = language == Language::Japanese;
        SCOPED_TRACE(japanese ? "ja" : "en");

        Label& onlyInEnglish = ui::Label("Tap to start");
        onlyInEnglish.Attach<LanguageFilter>(Language::English);
        Label& onlyInJapanese = ui::Label("タップでスタート");
        onlyInJapanese.Attach<LanguageFilter>(Language::Japanese);

        TextStyle heading = theme.body;
        heading.size = 28;
        Label& smallerInEnglish = ui::Label("Rebirth", heading);
        // The number is added to the style's size: 28 becomes 24 in English, and stays 28 in
        // Japanese, which has no entry.
        smallerInEnglish.Attach<LocalizedFontSizeSetting>(std::map<Language, int>{{Language::English, -4}});

        TextStyle fixedSize = theme.body;
        fixedSize.minSize = 0;
        Label& laidOut = ui::Label("as laid out", fixedSize);
        laidOut.Attach<TextStringReplacer>("");

        for (Label* label : {&onlyInEnglish, &onlyInJapanese, &smallerInEnglish, &laidOut}) canvas.Add(*label);
        Step();
        EXPECT_EQ(onlyInEnglish.IsActive(), !japanese);
        EXPECT_EQ(onlyInJapanese.IsActive(), japanese);
        EXPECT_EQ(smallerInEnglish.GetStyle().size, japanese ? 28 : 24);
        EXPECT_EQ(laidOut.GetText(), "as laid out");
        EXPECT_EQ(laidOut.GetStyle().minSize, japanese ? 0 : 1) << "only the other languages shrink to fit";
        // Clears the canvas so that the next language starts without these labels.
        canvas.DestroyChildren();
    }
}

} // namespace
