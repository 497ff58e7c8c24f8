/*
 * Shows the closing notice and, in Japanese, a button that works in two steps. The first press
 * swaps the notice for the explanation, and later ones open the refund form with the user id
 * attached.
 */
#include "app/title/end_of_app_dialog.h"

#include "engine/ui/ui.h"
#include "foundation/master/string_master.h"
#include "foundation/net/request_fields.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/settings.h"
#include "platform/url_opener.h"

EndOfAppDialog::EndOfAppDialog() : MenuDialog(SIZE::LARGE) {
    SetTitle(Text("REFUND_DIALOG_TITLE"));
    SetClosable();
    AddContent(notice = ui::Column(ui::Label(Text("REFUND_DIALOG_BODY"))));
    // In other languages the explanation and the button are not made, and their handles stay
    // empty; only the button's handler uses them.
    if (!StringMasterManager::IsLangJa()) return;

    notice->Add(ui::Inset(ui::Label(Text("REFUND_DIALOG_USER_ID", GlobalSaveDataManager::GetUserId())).Centered()));
    AddContent(scrollMenuPanel = ui::Label(Text("REFUND_DIALOG_EXPLANATION")).Active(false));
    buttonText = AddButton(Text("REFUND_DIALOG_BUTTON")).OnClick([this] { OnMainButtonDown(); }).Caption();
}

void EndOfAppDialog::OnMainButtonDown() {
    // Compares before it counts: the first press sees 0 and turns the page, the second sees 1 and
    // goes on to the form.
    if (count++ == 0) {
        notice->SetActive(false);
        scrollMenuPanel->SetActive(true);
        buttonText->SetText(Text("REFUND_DIALOG_APPLY_BUTTON"));
        return;
    }
    const Settings& settings = Settings::Instance();
    const std::string form =
        settings.refundFormUrl.empty() ? settings.webUrl + "release/ja/refund.html" : settings.refundFormUrl;
    platform::UrlOpener::Instance().Open(
        WithQuery(form, {{settings.refundFormUserIdField, GlobalSaveDataManager::GetUserId()}}));
}
