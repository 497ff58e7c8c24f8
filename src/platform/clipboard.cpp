/*
 * Copies text through SDL, and reports success without trying when no video driver is running.
 */
#include "platform/clipboard.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_video.h>

namespace platform {

bool CopyToClipboard(const std::string& text) {
    const bool hasClipboard = SDL_GetCurrentVideoDriver() != nullptr;
    return !hasClipboard || SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace platform
