/*
 * A thin layer over CLI11 that keeps its header out of the callers' builds. Options and flags are
 * bound to the caller's variables by reference, and Parse fills them in. Everything must be
 * declared before Parse is called, and WasChosen tells something only after it.
 */
#include "engine/core/command_line.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app(std::make_shared<CLI::App>(description, program)) {
    // Allows at most one subcommand, and none is fine too.
    app->require_subcommand(0, 1);
}

template <class T>
CommandLine& CommandLine::Option(const std::string& name, T& value, const std::string& help) {
    app->add_option(name, value, help);
    return *this;
}

// The template's body is visible only here, so a further type needs its own line in this list, or
// callers fail to link.
template CommandLine& CommandLine::Option(const std::string&, std::string&, const std::string&);
template CommandLine& CommandLine::Option(const std::string&, std::filesystem::path&, const std::string&);
template CommandLine& CommandLine::Option(const std::string&, int&, const std::string&);
template CommandLine& CommandLine::Option(const std::string&, std::int64_t&, const std::string&);
template CommandLine& CommandLine::Option(const std::string&, std::uint64_t&, const std::string&);
template CommandLine& CommandLine::Option(const std::string&, double&, const std::string&);
template CommandLine& CommandLine::Option(const std::string&, std::vector<std::string>&, const std::string&);

CommandLine& CommandLine::Required() {
    // Acts on whatever was added last, so it must directly follow the option it is meant for.
    app->get_options().back()->required();
    return *this;
}

CommandLine& CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    app->add_flag(name, value, help);
    return *this;
}

// The fallthrough passes arguments that the subcommand does not know up to the program, which lets
// the program's options stand after it.
CommandLine CommandLine::Subcommand(const std::string& name, const std::string& help) {
    // The program owns its subcommands, so the new line shares the ownership of the program.
    return CommandLine(std::shared_ptr<CLI::App>(app, app->add_subcommand(name, help)->fallthrough()));
}

bool CommandLine::WasChosen() const {
    return app->parsed();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    // Skips the program's name; with an argc of 0 the range is simply empty.
    return Parse({argv + std::min(argc, 1), argv + argc}, std::cout, std::cerr);
}

std::optional<int> CommandLine::Parse(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
    std::ranges::reverse(arguments); // CLI11 takes them from the back
    try {
        app->parse(arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception: it is written to out and gives 0, while
        // real mistakes go to errors with another code.
        return app->exit(error, out, errors);
    }
    return std::nullopt;
}
