#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "server/database.h"
#include "server/messages.h"

class Clock;

namespace server {

/// What a handler works with. It runs alone and inside one transaction.
struct Context {
    Database& db;
    const Clock& clock;
    /// The built content: `bundles/`, `web/` and `server/`.
    const std::filesystem::path& content;
};

/// Runs work that only reads beside the turns of those that write, or in a turn of its own where it cannot.
using Reader = std::function<void(const std::function<void(Context&)>&)>;

struct Route {
    Method method;
    /// A final "*" stands for any rest. The longest path that matches is taken.
    std::string path;
    Response (*answer)(Context&, const Request&);
    /// Work too slow to do while every writer waits, such as deriving a key from a password. It runs before `answer`,
    /// outside the turns, and may read what it needs through the reader; `answer` finds its result in
    /// `Request::prepared`. A refusal that it throws is the answer.
    std::string (*prepare)(const Reader&, const Request&) = nullptr;
};

/// An operator's subcommand.
struct Command {
    /// A plain name is a positional argument that must be given; "--name" is an option, read as the field "name".
    struct Argument {
        std::string name;
        std::string help;
    };

    std::string name;
    std::string help;
    std::vector<Argument> arguments;
    /// Returns what to tell the operator.
    std::string (*run)(Context&, const Fields&);
};

/// A group of endpoints with all that belongs to it. Each is one file of `endpoints/`, listed in `families.cpp`.
struct Family {
    std::string name;
    /// Steps that each run once per database. To change a table that has shipped, append a step.
    std::vector<Sql> schema;
    std::vector<Route> routes;
    std::vector<Command> commands;
    /// Runs once per database, after every family's schema.
    void (*addSamples)(Context&) = nullptr;
};

std::vector<Family> AllFamilies();

/// The JSON file `server/<name>` of the built content; null when there is none. Throws when it is not JSON.
Json ReadContentJson(const Context& context, const std::string& name);

/// The rows of a CSV file of the built content, each an object of texts under the header's names; none without it.
std::vector<Json> ReadContentCsv(const Context& context, const std::filesystem::path& file);
/// The same for one of the game's tables, such as "QuestMaster".
std::vector<Json> ReadMasterTable(const Context& context, std::string_view table);

/// Runs a subcommand for each object of the list in `server/<name>`, with the object's members as its arguments.
void RunForSamples(Context& context, const std::string& name, std::string (*command)(Context&, const Fields&));

} // namespace server
