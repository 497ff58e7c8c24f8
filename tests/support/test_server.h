#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/http_messages.h"
#include "server/embedded_server.h"

/// A real server for one test, which remembers what it was asked and can be made to misbehave. Its faults apply to
/// every request whose path contains the given text, until `Mend`.
class TestServer final {
public:
    /// By default the database is in memory, and there is no content.
    explicit TestServer(server::ServiceOptions options = {});

    const std::string& Url() const { return embedded.Url(); }
    void Stop() { embedded.Stop(); }
    void Start() { embedded.Start(); }
    std::string Operate(std::vector<std::string> arguments) { return embedded.Operate(std::move(arguments)); }
    void Transact(const std::function<void(server::Context&)>& work) { embedded.GetService().Transact(work); }

    void Fail(const std::string& pathPart, int status = http::unavailable);
    /// Answers 200 with this body.
    void AnswerWith(const std::string& pathPart, const std::string& body);
    /// Does the work, but drops the connection halfway through the answer.
    void Cut(const std::string& pathPart);
    /// Does the work, and answers after that long of real time.
    void Slow(const std::string& pathPart, std::chrono::milliseconds delay);
    void Mend();

    /// The requests so far whose path contains the text, oldest first.
    std::vector<server::Request> Requests(const std::string& pathPart = "");

    // Blocking requests over HTTP. The path has no leading "/", and may carry a query.
    HttpResponse Get(const std::string& path) const;
    HttpResponse Post(const std::string& path, HttpForm form, std::vector<HttpFile> files = {}) const;
    /// Null unless the answer is 200 and JSON.
    Json GetJson(const std::string& path) const;

private:
    using Fault = server::EmbeddedServer::Interceptor;

    void AddFault(const std::string& pathPart, Fault fault);
    server::Response Answer(const server::Request& request, server::Service& service);

    std::mutex mutex;
    std::map<std::string, Fault> faults;
    std::vector<server::Request> requests;
    server::EmbeddedServer embedded; // last, so that its threads end first
};
