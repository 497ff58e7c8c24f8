/*
 * Fits nodes and labels to the current language at fixed points of their life. The font size part
 * notes the label's size on creation and compares it on start, so a size set in between wins over
 * its offset.
 */
#include "app/language/language_components.h"

#include "engine/ui/label.h"

void LangObjExchanger::OnEnable() {
    if (jaObj) jaObj->SetActive(StringMasterManager::IsLangJa());
    if (notJaObj) notJaObj->SetActive(!StringMasterManager::IsLangJa());
}

void LocalizedFontSizeSetting::OnCreate() {
    if (const auto* label = GetNode().Get<Label>()) originalSize = label->GetStyle().size;
}

void LocalizedFontSizeSetting::OnStart() {
    auto* label = GetNode().Get<Label>();
    const auto offset = offsets.find(StringMasterManager::CurrentLanguage());
    if (!label || offset == offsets.end() || label->GetStyle().size != originalSize) return;
    // An offset of -4 turns a size of 24 into 20.
    label->FontSize(originalSize + static_cast<float>(offset->second));
}

void TextStringReplacer::OnStart() {
    auto* label = GetNode().Get<Label>();
    if (!label) return;
    if (!stringKey.empty()) label->SetText(StringMasterManager::Instance().Get(stringKey, replaceArgs));
    TextStyle style = label->GetStyle();
    // A minimum size that the label already has is kept.
    if (!isAutoBestFit || style.minSize > 0 || StringMasterManager::IsLangJa()) return;
    style.minSize = 1;
    label->SetStyle(style);
}
