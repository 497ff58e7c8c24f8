#include "server/http_listener.h"

#include <sys/resource.h>

// Before Beast is included, so that its headers and texts are standard views.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>

#include "engine/core/text.h"
#include "server/forms.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace web = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;
using WebRequest = web::request<web::string_body>;
using WebResponse = web::response<web::string_body>;

/// The threads that read, write, speak TLS and run the handler: one a core, and no fewer than this. Only the handler
/// may wait, for the database, so that a request holds a thread only once it has wholly arrived; passing it on to
/// other threads would cost more than it spares.
constexpr int minThreadCount = 8;

int ThreadCount() {
    return std::max(minThreadCount, static_cast<int>(std::thread::hardware_concurrency()));
}
constexpr std::size_t maxFormParts = 256;
/// The request line and the headers together.
constexpr std::uint32_t maxHeaderSize = 8 << 10;
/// A client that takes none of an answer for that long is dropped.
constexpr std::chrono::seconds writeStallTimeout{5};
/// How long the rest of a refused request may still arrive after the answer, so that the client can read the answer.
constexpr std::chrono::seconds lingerTimeout{1};
/// Before accepting again, after the process ran out of files.
constexpr std::chrono::milliseconds acceptPause{50};
/// Open files that the rest of the process may need beside the connections.
constexpr rlim_t reservedFiles = 64;

constexpr int headersTooLarge = 431;
constexpr int unsupportedMediaType = 415;

std::size_t ConnectionLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return HttpListener::maxConnections;
    const rlim_t available = files.rlim_cur > 2 * reservedFiles ? files.rlim_cur - reservedFiles : files.rlim_cur / 2;
    return std::min<std::size_t>(HttpListener::maxConnections, available);
}

Request ReadRequest(const WebRequest& from, const std::string& scheme) {
    const std::string_view target = from.target();
    const std::size_t query = target.find('?');
    Request request{.method = from.method() == web::verb::post ? Method::Post : Method::Get,
                    .path = DecodeUrl(target.substr(0, query), false),
                    .origin = scheme + "://" + std::string(from[web::field::host])};
    if (query != std::string_view::npos) ReadQuery(target.substr(query + 1), request.fields);
    if (request.method == Method::Post) {
        const std::string_view type = from[web::field::content_type];
        if (text::ToLower(type).starts_with("multipart/form-data")) {
            ReadMultipart(from.body(), type, request.fields, maxFormParts);
        } else {
            ReadQuery(from.body(), request.fields);
        }
    }
    return request;
}

WebResponse ToMessage(Response response, unsigned version, bool headOnly, bool keepAlive) {
    WebResponse to{static_cast<web::status>(response.status), version};
    to.set(web::field::content_type, response.contentType);
    to.set("X-Content-Type-Options", "nosniff");
    const std::size_t size = response.body.size();
    if (headOnly) {
        response.body.clear();
    } else if (response.cutShort) {
        response.body.resize(size / 2);
    }
    to.body() = std::move(response.body);
    to.content_length(size);
    to.keep_alive(keepAlive && !response.cutShort);
    return to;
}

/// What a request that cannot be read gets, or nothing where the client has gone or is too slow to be answered.
std::optional<Response> Refusing(const ErrorCode& error) {
    if (error == web::error::body_limit) return Response::Text("The request is too large", http::tooLarge);
    if (error == web::error::header_limit)
        return Response::Text("The request's headers are too large", headersTooLarge);
    const bool unreadable = error.category() == web::make_error_code(web::error::bad_method).category() &&
                            error != web::error::end_of_stream && error != web::error::partial_message;
    if (unreadable) return Response::Text("The request cannot be read", http::badRequest);
    return std::nullopt;
}

class Connection;

/// What the connections of one listener share.
struct Shared {
    const HttpListener::Handler handler;
    const std::string scheme;
    const std::chrono::milliseconds deadline;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    std::condition_variable allClosed;
    /// Weak, so that a stop reaches none that is already being destroyed.
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> open;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(Shared& shared) : shared(shared) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection() {
        const std::lock_guard lock(shared.mutex);
        shared.open.erase(this);
        if (shared.open.empty()) shared.allClosed.notify_all();
    }

    /// Drops the connection unless it is answering, in which case it closes after the answer. From any thread.
    virtual void Stop() = 0;

protected:
    Shared& shared;
};

/// One client's connection, plain or over TLS, from its first byte to its close. Its steps run one at a time.
template <class Stream>
class Session final : public Connection {
public:
    static constexpr bool secure = !std::is_same_v<Stream, beast::tcp_stream>;

    Session(Shared& shared, Stream stream) : Connection(shared), stream(std::move(stream)) {}

    void Start() {
        asio::dispatch(stream.get_executor(), [self = Self()] {
            // The handshake counts towards the first request's deadline.
            self->Transport().expires_after(self->shared.deadline);
            if constexpr (secure) {
                self->stream.async_handshake(asio::ssl::stream_base::server,
                                             [self](ErrorCode error) { error ? self->Drop() : self->ReadHeader(); });
            } else {
                self->ReadHeader();
            }
        });
    }

    void Stop() override {
        asio::post(stream.get_executor(), [self = Self()] {
            if (!self->answering) self->Drop();
        });
    }

private:
    std::shared_ptr<Session> Self() { return std::static_pointer_cast<Session>(shared_from_this()); }

    beast::tcp_stream& Transport() { return beast::get_lowest_layer(stream); }

    void ReadHeader() {
        if (shared.stopping) return Drop();
        parser.emplace();
        parser->header_limit(maxHeaderSize);
        parser->body_limit(HttpListener::maxBodySize);
        web::async_read_header(stream, buffer, *parser,
                               [self = Self()](ErrorCode error, std::size_t) { self->OnHeader(error); });
    }

    void OnHeader(ErrorCode error) {
        if (error) return Refuse(error);
        const WebRequest& head = parser->get();
        // Turned down before their bodies are read.
        const web::verb method = head.method();
        if (method != web::verb::get && method != web::verb::head && method != web::verb::post) {
            return Answer(Response::Text("Wrong method", http::methodNotAllowed), false);
        }
        const beast::string_view encoding = head[web::field::content_encoding];
        if (!encoding.empty() && !beast::iequals(encoding, "identity")) {
            return Answer(Response::Text("The body must not be packed", unsupportedMediaType), false);
        }
        if (!beast::iequals(head[web::field::expect], "100-continue")) return ReadBody();
        interim.emplace(web::status::continue_, head.version());
        web::async_write(stream, *interim,
                         [self = Self()](ErrorCode error, std::size_t) { error ? self->Drop() : self->ReadBody(); });
    }

    void ReadBody() {
        web::async_read(stream, buffer, *parser,
                        [self = Self()](ErrorCode error, std::size_t) { self->OnRequest(error); });
    }

    void OnRequest(ErrorCode error) {
        if (error) return Refuse(error);
        Transport().expires_never();
        answering = true;
        Answer(Handle(parser->get()), parser->keep_alive());
    }

    Response Handle(const WebRequest& from) const {
        try {
            return shared.handler(ReadRequest(from, shared.scheme));
        } catch (const Refusal& refusal) {
            return Response::Text(refusal.what(), refusal.status);
        } catch (const std::exception&) {
            return Response::Text("The server failed", http::serverError);
        }
    }

    void Refuse(const ErrorCode& error) {
        if (std::optional<Response> refusal = Refusing(error)) return Answer(std::move(*refusal), false);
        Drop();
    }

    void Answer(Response response, bool keepAlive) {
        answering = true;
        const bool known = parser && parser->is_header_done();
        const bool headOnly = known && parser->get().method() == web::verb::head;
        message.emplace(ToMessage(std::move(response), known ? parser->get().version() : 11, headOnly,
                                  keepAlive && !shared.stopping));
        serializer.emplace(*message);
        WriteSome();
    }

    /// In steps, so that a client that reads slowly but steadily may take a large bundle.
    void WriteSome() {
        Transport().expires_after(writeStallTimeout);
        web::async_write_some(stream, *serializer, [self = Self()](ErrorCode error, std::size_t) {
            if (error) return self->Drop();
            if (!self->serializer->is_done()) return self->WriteSome();
            self->OnAnswered();
        });
    }

    void OnAnswered() {
        answering = false;
        const bool keepAlive = message->keep_alive();
        serializer.reset();
        message.reset();
        if (!keepAlive || shared.stopping) return Close();
        Transport().expires_after(shared.deadline);
        ReadHeader();
    }

    /// Ends the connection after an answer. What the client still sends is read and dropped for a moment: closing a
    /// socket with unread bytes resets it, and the client would lose the answer.
    void Close() {
        Transport().expires_after(lingerTimeout);
        if constexpr (secure) {
            stream.async_shutdown([self = Self()](ErrorCode) { self->Drop(); });
        } else {
            ErrorCode ignored;
            Transport().socket().shutdown(tcp::socket::shutdown_send, ignored);
            Linger();
        }
    }

    void Linger() {
        Transport().async_read_some(asio::buffer(scratch), [self = Self()](ErrorCode error, std::size_t) {
            error ? self->Drop() : self->Linger();
        });
    }

    void Drop() { Transport().close(); }

    Stream stream;
    beast::flat_buffer buffer;
    std::optional<web::request_parser<web::string_body>> parser;
    std::optional<web::response<web::empty_body>> interim;
    std::optional<WebResponse> message;
    std::optional<web::serializer<false, web::string_body>> serializer;
    std::array<char, 4096> scratch{};
    /// From a whole request to the end of its answer, during which a stop waits.
    bool answering = false;
};

asio::ssl::context MakeTls(const ListenOptions& options) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    ErrorCode error;
    tls.use_certificate_chain_file(options.certificate.string(), error);
    if (!error) tls.use_private_key_file(options.privateKey.string(), asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        throw std::runtime_error(fmt::format("Cannot use the certificate \"{}\" with the key \"{}\"",
                                             options.certificate.string(), options.privateKey.string()));
    }
    return tls;
}

} // namespace

struct HttpListener::Running {
    Running(const ListenOptions& options, Handler handler, const std::string& scheme)
        : shared{.handler = std::move(handler), .scheme = scheme, .deadline = options.requestDeadline} {
        if (!options.certificate.empty() || !options.privateKey.empty()) tls.emplace(MakeTls(options));
    }

    ~Running() {
        shared.stopping = true;
        if (threads.empty()) return;
        std::promise<void> closed;
        asio::post(acceptor.get_executor(), [&] {
            acceptor.close();
            pause.cancel();
            closed.set_value();
        });
        closed.get_future().wait();
        // Stopped outside the lock, which the last owner of a connection needs to destroy it.
        std::vector<std::shared_ptr<Connection>> alive;
        std::unique_lock lock(shared.mutex);
        for (const auto& [_, connection] : shared.open) {
            if (std::shared_ptr<Connection> owner = connection.lock()) alive.push_back(std::move(owner));
        }
        lock.unlock();
        for (const std::shared_ptr<Connection>& connection : alive) connection->Stop();
        alive.clear();
        lock.lock();
        shared.allClosed.wait(lock, [&] { return shared.open.empty(); });
        lock.unlock();
        work.reset();
        for (std::thread& thread : threads) thread.join();
    }

    /// Returns the port.
    int Bind(const std::string& host, int port) {
        if (port < 0 || port > UINT16_MAX) throw std::runtime_error(fmt::format("There is no port {}", port));
        ErrorCode error;
        tcp::resolver resolver(network);
        const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
        for (const auto& entry : found) {
            // Without SO_REUSEPORT, so that a second server cannot share the port unnoticed.
            acceptor.open(entry.endpoint().protocol(), error);
            if (error) continue;
            acceptor.set_option(tcp::acceptor::reuse_address(true));
            acceptor.bind(entry.endpoint(), error);
            // The longest queue that the system allows, so that a burst is not made to wait for TCP to try again.
            if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
            if (!error) return acceptor.local_endpoint().port();
            acceptor.close();
        }
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, port));
    }

    void Run() {
        Accept();
        for (int i = 0; i < ThreadCount(); ++i) threads.emplace_back([this] { network.run(); });
    }

    void Accept() {
        acceptor.async_accept(asio::make_strand(network), [this](ErrorCode error, tcp::socket socket) {
            if (!acceptor.is_open()) return;
            if (error) {
                pause.expires_after(acceptPause);
                return pause.async_wait([this](ErrorCode) { Accept(); });
            }
            Open(std::move(socket));
            Accept();
        });
    }

    /// Past the limit the socket is closed at once.
    void Open(tcp::socket socket) {
        std::unique_lock lock(shared.mutex);
        if (shared.open.size() >= limit) return;
        ErrorCode ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (tls) {
            using Secure = beast::ssl_stream<beast::tcp_stream>;
            Start(lock, std::make_shared<Session<Secure>>(shared, Secure(std::move(socket), *tls)));
        } else {
            Start(lock, std::make_shared<Session<beast::tcp_stream>>(shared, beast::tcp_stream(std::move(socket))));
        }
    }

    template <class Stream>
    void Start(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Session<Stream>>& session) {
        shared.open.emplace(session.get(), session);
        lock.unlock();
        session->Start();
    }

    asio::io_context network{ThreadCount()};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(network);
    tcp::acceptor acceptor{asio::make_strand(network)};
    asio::steady_timer pause{acceptor.get_executor()};
    std::optional<asio::ssl::context> tls;
    const std::size_t limit = ConnectionLimit();
    std::vector<std::thread> threads;
    Shared shared;
};

HttpListener::HttpListener(const ListenOptions& options, Handler handler)
    : scheme(options.certificate.empty() ? "http" : "https"),
      host(options.host),
      port(options.port),
      running(std::make_unique<Running>(options, std::move(handler), scheme)) {
    port = running->Bind(host, port);
    running->Run();
}

HttpListener::~HttpListener() = default;

std::string HttpListener::Url() const {
    return fmt::format("{}://{}:{}/", scheme, host, port);
}

} // namespace server
