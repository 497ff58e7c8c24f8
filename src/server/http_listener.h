#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/messages.h"

namespace httplib {
class Server;
}

namespace server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// PEM files. With them the listener speaks HTTPS only.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// Serves HTTP on threads of its own from its construction to its destruction, which waits for the answers under way.
class HttpListener final {
public:
    /// Called on several threads at once.
    using Handler = std::function<Response(const Request&)>;

    /// A larger request is answered with 413. The largest that the game sends is a backup.
    static constexpr std::size_t maxBodySize = std::size_t{8} << 20;

    /// Throws when it cannot listen.
    HttpListener(const ListenOptions& options, Handler handler);
    ~HttpListener();

    int Port() const { return port; }
    /// Ends in "/".
    std::string Url() const;

private:
    void AddHandlers();
    void Bind();

    const Handler handler;
    const std::string scheme;
    const std::string host;
    int port;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

} // namespace server
