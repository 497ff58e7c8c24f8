/*
 * Finds the route for a request, lets it prepare if it wants to, and runs its answer against the
 * database. A GET first tries a read-only connection from a shared pool; a POST, or a GET that
 * turns out to write, goes through Transact, where one mutex lets a single piece of work at a time
 * use the main connection. A second mutex guards just the pool, so readers do not wait for writers
 * on it. JSON is turned into text after the database work is over.
 */
#include "server/service.h"

#include <utility>

#include <fmt/format.h>

namespace server {
namespace {

// Runs the steps that this database has not had yet: with 2 recorded and 5 in the family, those at
// indexes 2, 3 and 4, after which 5 is recorded. New steps therefore belong at the end; a change
// to an earlier one never reaches a database that has passed it.
void UpdateSchema(Database& db, const Family& family) {
    db.Run("INSERT OR IGNORE INTO families (name) VALUES (?)", family.name);
    const int stepsDone = db.Value("SELECT schema_steps FROM families WHERE name = ?", family.name).AsInt();
    if (stepsDone > std::ssize(family.schema)) throw std::runtime_error("The database was made by a newer server");
    for (std::size_t step = stepsDone; step < family.schema.size(); ++step) db.RunScript(family.schema[step]);
    db.Run("UPDATE families SET schema_steps = ? WHERE name = ?", family.schema.size(), family.name);
}

// The update changes a row only while the mark is unset, so the samples go in once and do not
// return if they are deleted later.
void AddSamplesOnce(Context& context, const Family& family) {
    if (family.addSamples &&
        context.db.Run("UPDATE families SET has_samples = 1 WHERE name = ? AND NOT has_samples", family.name) > 0) {
        family.addSamples(context);
    }
}

bool Matches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

} // namespace

Service::Service(ServiceOptions givenOptions) : options(std::move(givenOptions)), db(options.database) {
    Transact([this](Context& context) {
        db.Run(R"(CREATE TABLE IF NOT EXISTS families (
            name TEXT PRIMARY KEY,
            schema_steps INTEGER NOT NULL DEFAULT 0,
            has_samples INTEGER NOT NULL DEFAULT 0))");
        for (const Family& family : families) UpdateSchema(db, family);
        if (!options.withSamples) return;
        // A loop of its own, so that the tables of all families exist before the first samples are
        // added.
        for (const Family& family : families) AddSamplesOnce(context, family);
    });
}

Response Service::Answer(const Request& request) {
    try {
        const Route& route = FindRoute(request);
        if (!route.prepare) return Answer(route, request);
        // A copy, as the caller's request is const. The preparation runs outside any transaction
        // except during its reads, so the data may have changed by the time the route answers.
        Request prepared = request;
        prepared.prepared = route.prepare([this](const auto& work) { Read(work); }, request);
        return Answer(route, prepared);
    } catch (const Refusal& refusal) {
        return Response::Text(refusal.what(), refusal.status);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The server failed on {:?}: {}\n", request.path, error.what());
        return Response::Text("The server failed", http::serverError);
    }
}

Response Service::Answer(const Route& route, const Request& request) {
    Response response;
    const auto answer = [&](Context& context) { response = route.answer(context, request); };
    // The route's answer may run twice, first as a reader and then in a turn, so it must not leave
    // effects outside the database; the second response replaces the first.
    if (request.method != Method::Get || !TryReading(answer)) Transact(answer);
    if (response.json) response.body = std::exchange(response.json, std::nullopt)->Dump();
    return response;
}

void Service::Read(const std::function<void(Context&)>& work) {
    if (!TryReading(work)) Transact(work);
}

void Service::Transact(const std::function<void(Context&)>& work) {
    // Not recursive: work that calls Transact again on its own thread would lock itself out.
    const std::lock_guard lock(mutex);
    Context context{db, *options.clock, options.content};
    db.Transaction([&] { work(context); });
}

bool Service::TryReading(const std::function<void(Context&)>& work) {
    // Another connection to a database in memory would open a database of its own.
    if (options.database.empty()) return false;
    std::unique_lock lock(readersMutex);
    std::unique_ptr<Database> reader;
    if (readers.empty()) {
        // Opening a connection needs no lock, and holding it would keep other readers from the
        // pool.
        lock.unlock();
        reader = std::make_unique<Database>(options.database, Database::Access::ReadOnly);
    } else {
        reader = std::move(readers.back());
        readers.pop_back();
        lock.unlock();
    }
    // Needed on each way out once a connection is taken, or the pool would lose it and a later
    // question would have to open another.
    const auto giveBack = [&] {
        const std::lock_guard returning(readersMutex);
        readers.push_back(std::move(reader));
    };
    try {
        Context context{*reader, *options.clock, options.content};
        reader->Snapshot([&] { work(context); });
    } catch (const Database::WriteRefused&) {
        giveBack();
        return false;
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
    return true;
}

const Route& Service::FindRoute(const Request& request) const {
    const Route* best = nullptr;
    for (const Family& family : families) {
        for (const Route& route : family.routes) {
            // The longest matching pattern wins, and among equals the first one found.
            if (Matches(route.path, request.path) && (!best || route.path.size() > best->path.size())) best = &route;
        }
    }
    if (!best) throw Refusal("Not found", http::notFound);
    // Checked after the choice, so a path whose best route has the other method gets this refusal
    // even if a shorter pattern would accept it.
    if (best->method != request.method) throw Refusal("Wrong method", http::methodNotAllowed);
    return *best;
}

} // namespace server
