/*
 * Asks SDL for what the shared device does not hold in its own fields: display density and the
 * system's name.
 */
#include "platform/device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_platform.h>
#include <SDL2/SDL_video.h>

#include "engine/core/registry.h"

namespace platform {

Device& Device::Instance() {
    return Shared<Device>();
}

void Device::AllowScreenSleep(bool allow) {
    screenSleepAllowed = allow;
    allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

float Device::DotsPerInch() const {
    constexpr float monitorDotsPerInch = 96;
    float diagonal = 0;
    // Without video, or when the query fails or yields zero, the result is 96.
    const bool isKnown = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0;
    return isKnown && diagonal > 0 ? diagonal : monitorDotsPerInch;
}

std::string Device::OperatingSystem() const {
    return SDL_GetPlatform();
}

} // namespace platform
