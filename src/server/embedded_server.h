#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/service.h"

namespace server {

class HttpListener;

/// The server on threads of the game or of a test, listening on loopback. It publishes the built bundles as it starts,
/// so that an old download never hides an edit.
class EmbeddedServer final {
public:
    /// Answers in the server's place, on the server's threads. It may ask the service and tamper with the result.
    using Interceptor = std::function<Response(const Request&, Service&)>;

    /// Starts on the port, or on a free one. Throws when it cannot.
    explicit EmbeddedServer(ServiceOptions options, int port = 0);
    ~EmbeddedServer();

    /// The base of every address, ending in "/". It stays the same across a stop and a start.
    const std::string& Url() const { return url; }

    /// Closes the port; the database stays.
    void Stop();
    void Start();

    /// Runs an operator's subcommand, such as `{"ban", "100001", "bbs"}`, and returns its report. Throws on a refusal.
    std::string Operate(std::vector<std::string> arguments);
    Service& GetService() { return service; }

    /// Null ends the interception.
    void Intercept(Interceptor newInterceptor);

private:
    Response Answer(const Request& request);

    Service service;
    int port;
    std::string url;
    std::mutex interceptorMutex;
    Interceptor interceptor;
    std::unique_ptr<HttpListener> listener;
};

} // namespace server
