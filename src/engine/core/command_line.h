#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

/// Reads a program's arguments into variables, and writes its `--help`. A variable keeps what it held when its
/// argument is not given, and must outlive `Parse`.
///
///     CommandLine line("lanterndeep", "Plays the game.");
///     line.Option("--seed", seed, "Repeats a run").Flag("--mute", mute, "No sound");
///     if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;
class CommandLine final {
public:
    CommandLine(const std::string& program, const std::string& description);

    /// `--name VALUE`, or a positional argument when the name has no dashes. T is a string, a path, an int, a 64-bit
    /// integer, a double or a vector of strings.
    template <class T>
    CommandLine& Option(const std::string& name, T& value, const std::string& help);
    /// Makes the option added last one that must be given.
    CommandLine& Required();
    CommandLine& Flag(const std::string& name, bool& value, const std::string& help);

    /// Adds a subcommand and returns its own line. The program's options may stand before or after it.
    CommandLine Subcommand(const std::string& name, const std::string& help);
    /// Whether this subcommand was the one given.
    bool WasChosen() const;

    /// Nothing when the program should go on; otherwise its exit code, the help or the complaint having been written.
    std::optional<int> Parse(int argc, const char* const* argv);
    /// The same for arguments without the program's name.
    std::optional<int> Parse(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

private:
    explicit CommandLine(std::shared_ptr<CLI::App> app) : app(std::move(app)) {}

    std::shared_ptr<CLI::App> app;
};
