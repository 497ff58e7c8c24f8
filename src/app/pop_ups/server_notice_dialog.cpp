/*
 * Shows one server notice with its picture and text; its buttons all end in `Hide`, which marks
 * the notice as shown.
 */
#include "app/pop_ups/server_notice_dialog.h"

#include "app/news/web_image.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/widgets/text_lines.h"
#include "foundation/master/text.h"
#include "platform/url_opener.h"

namespace {

constexpr float imageWidth = 500;

} // namespace

// The base is initialised first, so the id is read before `data` is moved into `notice`.
ServerNoticeDialog::ServerNoticeDialog(ServerNoticeData data, Callback onClose)
    : PopUpDialog("SERVER_NOTICE_DIALOG" + data.id, std::move(onClose)), notice(std::move(data)) {
    SetTitle(Text("UI_SERVER_NOTICE_TITLE"));
    closeButton->SetActive(true);
    AddContent(Make<WebImage>(notice.image_url, imageWidth), ui::Message(notice.text));
    AddYesNoButtons(Text("UI_BUTTON_YES"), Text("UI_BUTTON_NO"));
}

void ServerNoticeDialog::OnButtonClick(std::string_view buttonName) {
    if (buttonName == "yes") platform::UrlOpener::Instance().Open(notice.link_url);
    Hide();
}

bool ServerNoticeDialog::Hide() {
    // Set before the base calls back, so a check started from there already passes this notice
    // over.
    SpecialDialogManager::SetFlag(notice);
    return PopUpDialog::Hide();
}
