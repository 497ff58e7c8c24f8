/*
 * Runs the content check from the command line, printing each fault to stderr and exiting with 1
 * if there is one.
 */
#include <fmt/format.h>

#include "content_check/game_tables.h"
#include "engine/core/command_line.h"

int main(int argc, char** argv) {
    CommandLine line("content-check",
                     "Checks the tables and texts in content/, naming the file and line of each fault.");
    // A value here means that parsing has settled the outcome, so nothing is checked.
    if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;

    const Faults faults = CheckGameContent();
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}
