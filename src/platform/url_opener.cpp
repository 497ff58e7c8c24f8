#include "platform/url_opener.h"

#include <algorithm>

#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_video.h>

#include "engine/core/registry.h"
#include "engine/core/text.h"

namespace platform {
namespace {

bool IsWebAddress(const std::string& url) {
    const std::string lower = text::ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool HasDisplay() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name && name != std::string_view("dummy") && name != std::string_view("offscreen");
}

} // namespace

UrlOpener& UrlOpener::Instance() {
    return Shared<UrlOpener>();
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    opened.push_back(url);
    return !HasDisplay() || SDL_OpenURL(url.c_str()) == 0;
}

bool UrlOpener::OpenInApp(const std::string& link) {
    opened.push_back(link);
    return false;
}

} // namespace platform
