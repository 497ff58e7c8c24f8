/*
 * Launches the game at a chosen local time and runs the commands from standard input against it.
 * Any standard exception ends up in main's handler, which prints it to standard error and returns
 * a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/command_line.h"

namespace {

// Starts from the system's time and UTC offset; a given time then replaces the local time.
std::shared_ptr<VirtualClock> ClockAt(const std::string& localTime) {
    const SystemClock system;
    auto clock = std::make_shared<VirtualClock>(system.UtcNow(), system.BaseUtcOffset());
    if (localTime.empty()) return clock;
    const std::optional<DateTime> time = DateTime::Parse(localTime, "yyyy-MM-dd HH:mm");
    if (!time) throw DriverError("--now is written \"YYYY-MM-DD hh:mm\"");
    clock->SetLocal(*time);
    return clock;
}

} // namespace

int main(int argc, char** argv) try {
    CommandLine line("drive", "Runs the game without a window, from commands on standard input:\n" + ScriptHelp());
    LaunchArguments arguments(line);
    std::string now;
    line.Option("--now", now, "The local time to start at: \"YYYY-MM-DD hh:mm\"");
    // Options and `now` are read only after this. An exit code from Parse ends the program before
    // a game is made.
    if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;

    Driver driver(arguments.Options(), ClockAt(now));
    driver.Launch();
    RunScript(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
