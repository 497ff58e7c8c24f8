/*
 * Parses the arguments, builds the game, loads its first scene and runs the window loop. The try
 * block spans the whole function, so a failure in any step becomes one line on stderr and a
 * failing exit code, after the locals, the game included, were destroyed.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "engine/application/main_loop.h"
#include "engine/core/command_line.h"
#include "engine/ui/theme.h"
#include "game/game.h"
#include "platform/device.h"

int main(int argc, char** argv) try {
    CommandLine line("lanterndeep", "Plays Lanterndeep. The mouse is your finger, and Escape the back key.");
    LaunchArguments arguments(line);
    // A value here means that the run ends at once, before the data folder is locked.
    if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;

    Game game(arguments.Options());
    game.Start();
    RunInWindow(game.GetApplication(), {.title = "Lanterndeep",
                                        .framesPerSecond = [] { return platform::Device::Instance().targetFrameRate; },
                                        .letterbox = theme.backdrop});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lanterndeep: {}\n", error.what());
    return EXIT_FAILURE;
}
