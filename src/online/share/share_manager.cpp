/*
 * Brings text shares and picture shares together in `ExecShare`. A picture share goes through
 * `ScreenShot` first, and the message, target and callback travel inside the capture's own
 * callback until it answers. The finished text then goes either to LINE's text link or to the
 * platform's share sheet.
 */
#include "online/share/share_manager.h"

#include "engine/core/text.h"
#include "foundation/master/text.h"
#include "online/share/screen_shot.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"

namespace {

using enum ShareManager::SHARE_TYPE;

// Everything is captured by value, because the capture answers at least a frame later, when the
// caller's own strings may be gone.
ScreenShot::Callback ShareWithImage(std::string message, std::string url, ShareManager::SHARE_TYPE shareType,
                                    ShareManager::Callback callback) {
    return [=](const std::optional<std::filesystem::path>& image) {
        ShareManager::ExecShare(message, url, image, shareType, callback);
    };
}

bool OpenLineTextLink(const std::string& shared) {
    return platform::UrlOpener::Instance().OpenInApp("line://msg/text/" +
                                                     text::Replace(text::UrlEscape(shared), "%20", "+"));
}

} // namespace

ShareManager::SHARE_TYPE ShareManager::TypeOfButton(std::string_view buttonName) {
    if (buttonName == "twitter") return TWITTER;
    if (buttonName == "line") return LINE;
    return buttonName == "facebook" ? FACEBOOK : ALL;
}

void ShareManager::ShareText(const std::string& message, const std::string& url, SHARE_TYPE shareType,
                             const Callback& callback) {
    ExecShare(message, url, std::filesystem::path(), shareType, callback);
}

void ShareManager::ShareFullCapture(std::string message, std::string url, SHARE_TYPE shareType, Callback callback) {
    ScreenShot::Instance().Take(ShareWithImage(std::move(message), std::move(url), shareType, std::move(callback)));
}

void ShareManager::ShareRectCapture(std::string message, std::string url, const Rect& area, SHARE_TYPE shareType,
                                    Callback callback) {
    ScreenShot::Instance().TakeRect(area,
                                    ShareWithImage(std::move(message), std::move(url), shareType, std::move(callback)));
}

void ShareManager::ExecShare(const std::string& message, const std::string& url,
                             const std::optional<std::filesystem::path>& imagePath, SHARE_TYPE shareType,
                             const Callback& callback) {
    // A value outside the enum ends here, with nothing shared and the callback not run.
    if (shareType < ALL || shareType > FACEBOOK) return;
    const std::string shared = message + '\n' + Text("SHARE_COMMON_DL", url) + '\n' + Text("SHARE_COMMON_HASHTAG");
    const bool isTextOnly = imagePath && imagePath->empty();
    // The link is tried only for LINE without a picture; when it reports false, the share sheet
    // below takes over. After a failed capture `isTextOnly` is false, so the sheet gets the text
    // with an empty path.
    const bool isHandedOver = shareType == LINE && isTextOnly && OpenLineTextLink(shared);
    if (!isHandedOver) platform::ShareSheet::Instance().Share(shared, imagePath.value_or(""));
    if (callback) callback(true);
}
