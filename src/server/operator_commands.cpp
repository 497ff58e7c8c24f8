/*
 * Turns the families' commands into subcommands whose parsed values are kept by name, then passes
 * the values of the chosen one to its command as fields, inside one transaction.
 */
#include "server/operator_commands.h"

#include <algorithm>

#include "server/service.h"

namespace server {

OperatorCommands::OperatorCommands(CommandLine& line) {
    for (const Family& family : AllFamilies()) {
        for (const Command& command : family.commands) {
            Entry& entry = entries.emplace_back(Entry{command, line.Subcommand(command.name, command.help)});
            for (const auto& [name, help] : command.arguments) {
                // "--name" gives 2, so its value is kept under "name"; "name" gives 0, which makes
                // the argument a required one.
                const std::size_t dashes = name.find_first_not_of('-');
                entry.line.Option(name, entry.values[name.substr(dashes)], help);
                if (dashes == 0) entry.line.Required();
            }
        }
    }
}

std::string OperatorCommands::RunChosen(Service& service) const {
    const Entry* entry = Chosen();
    if (!entry) throw Refusal("No subcommand was given");
    Fields fields;
    for (const auto& [name, value] : entry->values) fields.Set(name, value);
    std::string report;
    // The report is returned only after the transaction has ended, so a failure throws instead of
    // reporting success.
    service.Transact([&](Context& context) { report = entry->command.run(context, fields); });
    return report;
}

const OperatorCommands::Entry* OperatorCommands::Chosen() const {
    const auto found = std::ranges::find_if(entries, [](const Entry& entry) { return entry.line.WasChosen(); });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace server
