/*
 * Runs the server inside the current process. The constructor publishes the bundles before the
 * port opens, so the first request already finds them. Requests go from the listener to Answer,
 * which hands them to the interceptor if one is set and otherwise to the service. Operate works on
 * the same service without a request.
 */
#include "server/embedded_server.h"

#include <sstream>

#include "server/endpoints/bundles.h"
#include "server/http_listener.h"
#include "server/operator_commands.h"

namespace server {

EmbeddedServer::EmbeddedServer(ServiceOptions options, int port) : service(std::move(options)), port(port) {
    service.Transact(PublishBuiltBundles);
    Start();
}

// Defined here because the listener's unique_ptr needs the complete HttpListener to delete it.
EmbeddedServer::~EmbeddedServer() = default;

void EmbeddedServer::Stop() {
    listener.reset();
}

void EmbeddedServer::Start() {
    if (listener) return;
    listener = std::make_unique<HttpListener>(ListenOptions{.port = port},
                                              [this](const Request& request) { return Answer(request); });
    // A port of 0 is replaced by the one actually obtained, so a later Start asks for the same
    // again.
    port = listener->Port();
    url = listener->Url();
}

std::string EmbeddedServer::Operate(std::vector<std::string> arguments) {
    CommandLine line("server", "");
    OperatorCommands commands(line);
    std::ostringstream complaint;
    if (line.Parse(std::move(arguments), complaint, complaint)) throw Refusal(complaint.str());
    return commands.RunChosen(service);
}

void EmbeddedServer::Intercept(Interceptor newInterceptor) {
    const std::lock_guard lock(interceptorMutex);
    interceptor = std::move(newInterceptor);
}

Response EmbeddedServer::Answer(const Request& request) {
    std::unique_lock lock(interceptorMutex);
    // Copied under the lock but called outside it, so a slow interceptor does not block other
    // requests and may itself call Intercept.
    const Interceptor current = interceptor;
    lock.unlock();
    return current ? current(request, service) : service.Answer(request);
}

} // namespace server
