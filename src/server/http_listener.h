#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/messages.h"

namespace server {

struct ListenOptions {
    /// Long enough for a backup over a slow mobile link, short enough that a client that never finishes is soon gone.
    static constexpr std::chrono::seconds defaultRequestDeadline{10};

    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// PEM files. With them the listener speaks HTTPS only.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// The time that a request, its headers and its body, may take to arrive, from the connection or the answer
    /// before it; its TLS handshake counts too. Then the connection is dropped.
    std::chrono::milliseconds requestDeadline = defaultRequestDeadline;
};

/// Serves HTTP on threads of its own from its construction to its destruction, which waits for the answers under way.
/// Connections are read and written without a thread each, so that those that wait or trickle cost only their buffers;
/// the handler runs on a few workers, and only for a request that has wholly arrived.
class HttpListener final {
public:
    /// Called on several threads at once.
    using Handler = std::function<Response(const Request&)>;

    /// A larger request is answered with 413. The largest that the game sends is a backup.
    static constexpr std::size_t maxBodySize = std::size_t{8} << 20;
    /// Open at once; more are closed as soon as they are accepted. The open-file limit, less a reserve, may lower it.
    static constexpr std::size_t maxConnections = 4096;

    /// Throws when it cannot listen.
    HttpListener(const ListenOptions& options, Handler handler);
    ~HttpListener();

    int Port() const { return port; }
    /// Ends in "/".
    std::string Url() const;

private:
    struct Running;

    const std::string scheme;
    const std::string host;
    int port;
    std::unique_ptr<Running> running;
};

} // namespace server
