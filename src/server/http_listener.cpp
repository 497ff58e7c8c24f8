#include "server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t workerCount = 8;
constexpr std::size_t maxFormParts = 256;
/// How long a connection that says nothing may hold a worker, and with it a shutdown.
constexpr int idleConnectionSeconds = 2;

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options) {
    if (options.certificate.empty() && options.privateKey.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(fmt::format("Cannot use the certificate \"{}\" with the key \"{}\"",
                                             options.certificate.string(), options.privateKey.string()));
    }
    return server;
}

void AddFields(const httplib::Params& params, Fields& fields) {
    for (const auto& [name, value] : params) fields.Set(name, value);
}

Request ReadHead(const httplib::Request& from, Method method, const std::string& scheme) {
    Request request{.method = method, .path = from.path, .origin = scheme + "://" + from.get_header_value("Host")};
    AddFields(from.params, request.fields);
    return request;
}

/// Reads the body ourselves: the library refuses plain forms over 8 KB, yet puts no limit on a chunked or packed body.
void ReadForm(const httplib::Request& from, const httplib::ContentReader& reader, Fields& fields) {
    std::vector<std::pair<std::string, std::string>> parts;
    std::size_t size = 0;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        parts.emplace_back(part.name, "");
        return parts.size() <= maxFormParts;
    };
    const auto append = [&](const char* bytes, std::size_t count) {
        size += count;
        if (parts.empty()) parts.emplace_back();
        parts.back().second.append(bytes, count);
        return size <= HttpListener::maxBodySize;
    };
    const bool multipart = from.is_multipart_form_data();
    if (!(multipart ? reader(beginPart, append) : reader(append))) {
        const bool tooLarge =
            std::max(size, from.get_header_value<std::uint64_t>("Content-Length")) > HttpListener::maxBodySize;
        throw tooLarge ? Refusal("The request is too large", http::tooLarge) : Refusal("The form cannot be read");
    }
    if (multipart) {
        for (auto& [name, value] : parts) fields.Set(std::move(name), std::move(value));
    } else if (!parts.empty()) {
        httplib::Params params;
        httplib::detail::parse_query_text(parts.front().second, params);
        AddFields(params, fields);
    }
}

void Write(Response response, httplib::Response& to) {
    to.status = response.status;
    to.set_header("X-Content-Type-Options", "nosniff");
    if (!response.cutShort) return to.set_content(response.body, response.contentType);
    to.set_content_provider(response.body.size(), response.contentType,
                            [body = response.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                sink.write(body.data(), body.size() / 2);
                                return false;
                            });
}

} // namespace

HttpListener::HttpListener(const ListenOptions& options, Handler handler)
    : handler(std::move(handler)),
      scheme(options.certificate.empty() ? "http" : "https"),
      host(options.host),
      port(options.port),
      server(MakeServer(options)) {
    server->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    server->set_payload_max_length(maxBodySize);
    server->set_tcp_nodelay(true);
    // A connection that is kept open would hold a worker.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(idleConnectionSeconds);
    AddHandlers();
    Bind();
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before the loop began would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server->stop();
    thread.join();
}

std::string HttpListener::Url() const {
    return fmt::format("{}://{}:{}/", scheme, host, port);
}

void HttpListener::AddHandlers() {
    server->Get(".*", [this](const httplib::Request& from, httplib::Response& to) {
        Write(handler(ReadHead(from, Method::Get, scheme)), to);
    });
    server->Post(".*",
                 [this](const httplib::Request& from, httplib::Response& to, const httplib::ContentReader& reader) {
                     try {
                         Request request = ReadHead(from, Method::Post, scheme);
                         ReadForm(from, reader, request.fields);
                         Write(handler(request), to);
                     } catch (const Refusal& refusal) {
                         Write(Response::Text(refusal.what(), refusal.status), to);
                     }
                 });
    // Turned down before their bodies are read, which for these the library would do without a limit.
    server->set_pre_routing_handler([](const httplib::Request& from, httplib::Response& to) {
        using Outcome = httplib::Server::HandlerResponse;
        if (from.method == "GET" || from.method == "HEAD" || from.method == "POST") return Outcome::Unhandled;
        Write(Response::Text("Wrong method", http::methodNotAllowed), to);
        return Outcome::Handled;
    });
}

void HttpListener::Bind() {
    // The library's own socket options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<int>();
    server->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        *listening = socket;
    });
    const int wanted = port;
    if (wanted == 0) port = server->bind_to_any_port(host);
    if (port < 0 || port > UINT16_MAX || (wanted != 0 && !server->bind_to_port(host, port))) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, wanted));
    }
    // Its queue of five would make a burst of requests wait a second for TCP to try again.
    listen(*listening, SOMAXCONN);
}

} // namespace server
