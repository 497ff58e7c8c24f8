#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace platform {

/// What the desktop stand-ins need from the game, which fills it in before it starts.
struct Host {
    static Host& Instance() { return Shared<Host>(); }

    /// The text of a key in the player's language, with its one placeholder filled.
    std::function<std::string(std::string_view key, std::string_view argument)> translate =
        [](std::string_view key, std::string_view) { return std::string(key); };
    /// Where the stand-ins keep their files. Without one they keep none.
    std::filesystem::path folder;
    /// When given, analytics and attribution events are appended to it, a line of JSON each.
    std::filesystem::path eventLogFile;
};

inline std::string Translate(std::string_view key, std::string_view argument = {}) {
    return Host::Instance().translate(key, argument);
}

} // namespace platform
