/*
 * Compares the terms version in the save with the one in the master data, and asks for consent in
 * a dialog. `OpenTermDialog` does not compare them itself, so callers ask `IsTermUpdate` first.
 * Agreement stores the version before `agreeCallback` runs; disagreement stores nothing.
 */
#include "app/terms/term_manager.h"

#include "app/dialogs/menu_dialog.h"
#include "engine/ui/ui.h"
#include "foundation/master/const_master.h"
#include "foundation/master/text.h"
#include "foundation/save/save_wrapper.h"

namespace {

/// A class of its own, so that the back key does not take it for a plain dialog.
class TermsDialog final : public MenuDialog {
public:
    // These are the places of the buttons in the list given to `SetData`, counted from 1, so both
    // must change together.
    static constexpr int disagree = 1;
    static constexpr int agree = 2;

    TermsDialog() : MenuDialog(SIZE::LARGE) {
        SetData(Text("TERMS_OF_SERVICE_TITLE"), Text("TERMS_OF_SERVICE_TEXT"),
                {Text("TERMS_OF_SERVICE_DISAGREE"), Text("TERMS_OF_SERVICE_AGREE")}, /*isCanClose=*/false);
        AddContent(ui::Inset(ui::Label(Text("TERMS_OF_SERVICE_TEXT2"))),
                   ui::Label(Text("TERMS_OF_SERVICE_TEXT3"), theme.caption));
    }
};

int VersionInForce() {
    return ConstMasterManager::Instance().GetInt("TERMS_OF_SERVICE_VERSION", 0);
}

} // namespace

int TermManager::LoadReadTermVersion() {
    return SaveWrapper::GetInt(TERM_READ_VERSION_SAVE_KEY);
}

void TermManager::SaveReadTermVersion() {
    SaveWrapper::SetInt(TERM_READ_VERSION_SAVE_KEY, VersionInForce());
}

bool TermManager::IsTermUpdate() {
    // Each difference counts, even a lower number: 3 accepted and 2 in force asks again. With
    // nothing accepted and no version in the master data, both are 0 and nothing is asked.
    return LoadReadTermVersion() != VersionInForce();
}

void TermManager::OpenTermDialog(std::function<void()> agreeCallback, std::function<void()> disagreeCallback) {
    // Copies both callbacks, since the player answers after this function has returned.
    const auto ask = [=] {
        Spawn<TermsDialog>().Show([=](int pressed) {
            if (pressed == TermsDialog::agree) SaveReadTermVersion();
            if (pressed == TermsDialog::agree && agreeCallback) agreeCallback();
            if (pressed == TermsDialog::disagree && disagreeCallback) disagreeCallback();
        });
    };
    if (LoadReadTermVersion() == 0) return ask();
    MenuDialog::SimpleShow(Text("TERMS_OF_SERVICE_VERSION_UP"), MenuDialog::SIZE::NORMAL, ask);
}
