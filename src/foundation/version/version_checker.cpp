/*
 * Checks the build against the server's minimum version in two requests, one after the other, and
 * shows the store or retry dialogs. The outcome reaches the caller through the callback.
 */
#include "foundation/version/version_checker.h"

#include "app/dialogs/menu_dialog.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/net/server_answers.h"
#include "foundation/version/app_version.h"
#include "platform/url_opener.h"

namespace {

void ShowVersionUpDialog(const std::string& storeUrl) {
    // The URL is captured by value, as the button may be pressed long after the answer is gone.
    MenuDialog::SimpleShow(Text("DIALOG_VERSION_UP_TITLE"), Text("DIALOG_VERSION_UP_BODY"), MenuDialog::SIZE::NORMAL,
                           [storeUrl] { platform::UrlOpener::Instance().Open(storeUrl); });
}

} // namespace

void VersionChecker::CheckVersion(std::function<void(RESULT_TYPE)> callback) {
    const auto judge = [callback = std::move(callback)](const VersionData& data) {
        // Parts are compared as numbers, so a minimum of 1.10.0 turns away 1.9.5. An equal version
        // passes.
        const bool outdated = AppVersion(data.min_version) > AppVersion::Current();
        if (outdated) ShowVersionUpDialog(data.store_url);
        callback(outdated ? RESULT_TYPE::VERSION_UP : RESULT_TYPE::NONE);
    };
    // The first request only finds out about maintenance: the end of the service is for the title screen to announce.
    NetworkHelper(*this).GetJson<Close>(Define::CLOSING_GET(), [this, judge](const Close&) {
        // Sent only from the first answer. By then CheckVersion has returned, which is why judge
        // was captured by copy.
        NetworkHelper(*this).GetJson<VersionData>(Define::SERVER_VERSION_CHECK_URL(), judge);
    });
}

void VersionChecker::ShowNetworkRetryDialog(std::function<void()> callback) {
    // There is a single button, so its index is ignored.
    MenuDialog::CreateInstance()
        .SetDataSingleButtonDialog("", Text("UI_DIALOG_NETWORK_RETRY"), Text("UI_BUTTON_NETWORK_RETRY"))
        .Show([callback = std::move(callback)](int) { callback(); });
}
