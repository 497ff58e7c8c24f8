#include "foundation/device/store_review.h"

#include "foundation/net/define.h"
#include "foundation/settings.h"
#include "platform/url_opener.h"

namespace framework {

void Platform::GotoReview() {
    const std::string query = "?id=" + Settings::Instance().packageId;
    if (!GotoReview("market://details" + query)) GotoReview(Define::STORE_PAGE_URL() + query);
}

bool Platform::GotoReview(const std::string& url) {
    return platform::UrlOpener::Instance().Open(url);
}

} // namespace framework
