#include "platform/device.h"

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

std::string Device::OperatingSystem() const {
    return SDL_GetPlatform();
}

} // namespace platform
