#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/core/command_line.h"
#include "server/family.h"

namespace server {

class Service;

/// Puts every family's subcommands on a command line, and runs the one that was given.
class OperatorCommands final {
public:
    explicit OperatorCommands(CommandLine& line);

    bool AnyChosen() const { return Chosen() != nullptr; }
    /// Returns what to tell the operator. Throws, having changed nothing, when the subcommand is refused.
    std::string RunChosen(Service& service) const;

private:
    struct Entry {
        Command command;
        CommandLine line;
        std::map<std::string, std::string> values;
    };

    const Entry* Chosen() const;

    /// A list, because the command line holds the addresses of the values.
    std::list<Entry> entries;
};

} // namespace server
