#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/clock.h"
#include "server/family.h"

namespace server {

struct ServiceOptions {
    /// Empty keeps the database in memory.
    std::filesystem::path database;
    /// The built content.
    std::filesystem::path content;
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    bool withSamples = true;
};

/// The server apart from its sockets: the database, and the endpoint families that work on it. Any thread may call it;
/// the calls that write take turns, and each is a transaction. A question (a GET) is first answered beside the others,
/// on a connection that may only read; should it want to change something after all, it waits for its turn and is
/// answered again from the start.
class Service final {
public:
    /// Opens the database and brings it up to date. Throws when it cannot.
    explicit Service(ServiceOptions options);

    /// Never throws: a refusal is answered with its 4xx, and anything else that goes wrong with 500.
    Response Answer(const Request& request);

    void Transact(const std::function<void(Context&)>& work);
    /// Work that only reads: beside the others where the database allows, else in a turn.
    void Read(const std::function<void(Context&)>& work);

private:
    const Route& FindRoute(const Request& request) const;
    Response Answer(const Route& route, const Request& request);
    /// False when the work would have changed something, of which nothing then stands.
    bool TryReading(const std::function<void(Context&)>& work);

    const ServiceOptions options;
    const std::vector<Family> families = AllFamilies();
    std::mutex mutex;
    Database db;
    std::mutex readersMutex;
    /// Connections that wait for a question; there are as many as have been asked at once.
    std::vector<std::unique_ptr<Database>> readers;
};

} // namespace server
