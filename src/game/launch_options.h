#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "foundation/settings.h"

class CommandLine;

/// Everything that a run of the game is given from outside.
struct LaunchOptions {
    /// With no `serverUrl`, the game runs a server of its own.
    Settings settings;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::optional<std::uint64_t> seed;
};

/// The arguments that the game and the driver share.
class LaunchArguments final {
public:
    explicit LaunchArguments(CommandLine& line);

    /// After the line was parsed. Throws `std::runtime_error` on a wrong setting.
    LaunchOptions Options() const;

private:
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::string serverUrl;
    std::string language;
    std::int64_t seed = -1;
    bool debug = false;
    bool debugTranslate = false;
};
