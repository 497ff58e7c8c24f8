#include "server/http_listener.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/http_client.h"
#include "server/service.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

int ConnectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return connection;
}

/// Sends the bytes as they stand and returns the status line of the answer, or "" when there is none. Waits for the
/// server to close the connection.
std::string Exchange(int port, std::string_view bytes) {
    const int connection = ConnectTo(port);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    char chunk[4096];
    for (ssize_t count = 0; (count = recv(connection, chunk, sizeof(chunk), 0)) > 0;) answer.append(chunk, count);
    close(connection);
    return answer.substr(0, answer.find("\r\n"));
}

/// Connections that send the start of a request and then one more header byte a second, or that send nothing at all.
/// One that the server drops is opened again, as a hostile client would, and how long it lived is kept.
class Stragglers final {
public:
    Stragglers(int port, int trickling, int silent) : port(port) {
        for (int i = 0; i < trickling + silent; ++i) connections.push_back(Open(i < trickling));
    }
    Stragglers(const Stragglers&) = delete;
    Stragglers& operator=(const Stragglers&) = delete;
    ~Stragglers() {
        for (const Connection& connection : connections) close(connection.socket);
    }

    void Run(Clock::duration length) {
        const Clock::time_point end = Clock::now() + length;
        Clock::time_point nextByte = Clock::now() + 1s;
        std::vector<pollfd> watched(connections.size());
        while (Clock::now() < end) {
            if (Clock::now() >= nextByte) {
                for (Connection& connection : connections) Trickle(connection);
                nextByte += 1s;
            }
            for (std::size_t i = 0; i < connections.size(); ++i) watched[i] = {connections[i].socket, POLLIN, 0};
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(nextByte, end) - Clock::now());
            poll(watched.data(), watched.size(), static_cast<int>(std::max(wait.count(), std::int64_t{0})));
            for (std::size_t i = 0; i < connections.size(); ++i) {
                if (watched[i].revents != 0) Reopen(connections[i]);
            }
        }
    }

    /// How long each connection lived until the server dropped it, every time that it did.
    std::vector<Clock::duration> Drops(bool trickling) const {
        std::vector<Clock::duration> found;
        for (const Connection& connection : Of(trickling))
            found.insert(found.end(), connection.dropsAfter.begin(), connection.dropsAfter.end());
        return found;
    }

    /// How long each connection has been open now.
    std::vector<Clock::duration> Ages(bool trickling) const {
        std::vector<Clock::duration> found;
        for (const Connection& connection : Of(trickling)) found.push_back(Clock::now() - connection.opened);
        return found;
    }

    /// Connections that the server dropped at least once.
    std::size_t Dropped(bool trickling) const {
        return std::ranges::count_if(Of(trickling),
                                     [](const Connection& connection) { return !connection.dropsAfter.empty(); });
    }

private:
    static constexpr std::string_view start = "GET /user_generateId HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Wait: ";

    struct Connection {
        int socket = -1;
        bool trickles = false;
        Clock::time_point opened;
        std::vector<Clock::duration> dropsAfter;
    };

    Connection Open(bool trickles) const {
        Connection connection{.socket = ConnectTo(port), .trickles = trickles, .opened = Clock::now()};
        if (trickles) send(connection.socket, start.data(), start.size(), MSG_NOSIGNAL);
        return connection;
    }

    static void Trickle(const Connection& connection) {
        if (connection.trickles) send(connection.socket, "a", 1, MSG_NOSIGNAL);
    }

    /// The server sent something, or closed: either way the connection was given up.
    void Reopen(Connection& connection) const {
        char answer[256];
        EXPECT_LE(recv(connection.socket, answer, sizeof(answer), MSG_DONTWAIT), 0) << "a straggler got an answer";
        std::vector<Clock::duration> drops = std::move(connection.dropsAfter);
        drops.push_back(Clock::now() - connection.opened);
        close(connection.socket);
        connection = Open(connection.trickles);
        connection.dropsAfter = std::move(drops);
    }

    std::vector<Connection> Of(bool trickling) const {
        std::vector<Connection> found;
        std::ranges::copy_if(connections, std::back_inserter(found),
                             [&](const Connection& connection) { return connection.trickles == trickling; });
        return found;
    }

    const int port;
    std::vector<Connection> connections;
};

/// One request after another, beside the stragglers, each timed from the connection to the whole answer.
class SteadyClient final {
public:
    explicit SteadyClient(std::string url)
        : thread([this, url = std::move(url)](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  const Clock::time_point start = Clock::now();
                  const int status = HttpClient::Fetch({.url = url}).status;
                  (status == http::ok ? times : failures).push_back(Clock::now() - start);
                  std::this_thread::sleep_for(20ms);
              }
          }) {}

    /// Stops it first.
    Clock::duration Percentile99() {
        Finish();
        std::ranges::sort(times);
        return times.empty() ? Clock::duration::max() : times[times.size() * 99 / 100];
    }
    std::size_t Answered() {
        Finish();
        return times.size();
    }
    std::size_t Failed() {
        Finish();
        return failures.size();
    }

private:
    void Finish() {
        thread.request_stop();
        if (thread.joinable()) thread.join();
    }

    std::vector<Clock::duration> times;
    std::vector<Clock::duration> failures;
    std::jthread thread;
};

/// A few seconds, or as long as LANTERNDEEP_SLOW_CLIENT_SECONDS says (see bench/soundness). The deadline is a third of
/// it, and the server's own default in a run of three defaults or more.
std::chrono::seconds RunLength() {
    const char* const longRun = std::getenv("LANTERNDEEP_SLOW_CLIENT_SECONDS");
    return std::chrono::seconds(longRun ? std::atoi(longRun) : 3);
}

// Each connection is dropped once its request is late, and not before; and while hundreds of them wait, a player's
// request is answered as quickly as ever.
TEST(SlowClients, AreDroppedAtTheDeadlineWhileOthersAreServed) {
    const std::chrono::seconds length = RunLength();
    const std::chrono::milliseconds deadline = std::min<std::chrono::milliseconds>(
        server::ListenOptions::defaultRequestDeadline, std::chrono::milliseconds(length) / 3);
    server::Service service({});
    const server::HttpListener listener({.requestDeadline = deadline},
                                        [&](const server::Request& request) { return service.Answer(request); });

    constexpr int trickling = 200;
    constexpr int silent = 200;
    Stragglers stragglers(listener.Port(), trickling, silent);
    SteadyClient player(listener.Url() + "closing_get");
    stragglers.Run(length);

    EXPECT_EQ(player.Failed(), 0u);
    EXPECT_GT(player.Answered(), 10u);
    EXPECT_LT(player.Percentile99(), 100ms);
    // The deadline runs on the server's clock from its accept, which a busy machine may delay.
    constexpr auto slack = 1s;
    for (const bool trickles : {true, false}) {
        SCOPED_TRACE(trickles ? "trickling" : "silent");
        EXPECT_EQ(stragglers.Dropped(trickles), static_cast<std::size_t>(trickles ? trickling : silent));
        for (const Clock::duration lived : stragglers.Drops(trickles)) {
            ASSERT_GT(lived, deadline - 50ms);
            ASSERT_LT(lived, deadline + slack);
        }
        for (const Clock::duration age : stragglers.Ages(trickles)) ASSERT_LT(age, deadline + slack);
    }
}

TEST(Listener, RefusesWhatItCannotReadWithA4xxAndAnswersTheRest) {
    const server::HttpListener listener({}, [](const server::Request& request) {
        return server::Response::Text(request.path + "|" + std::string(request.fields.Bytes("a")));
    });
    const std::string huge(server::HttpListener::maxBodySize, 'x');
    const struct {
        std::string request;
        std::string status;
    } cases[] = {
        {"GET /x?a=1 HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET / HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK"},
        {"HEAD / HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 OK"},
        {"HELLO\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET / HTTP/9.9\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /x HTTP/1.1\r\nContent-Length: abc\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /x HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 5\r\nConnection: "
         "close\r\n\r\nhello",
         "HTTP/1.1 400 Bad Request"},
        {"DELETE /x HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 405 Method Not Allowed"},
        {"POST /x HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", huge.size()) + huge +
             "\r\n1\r\nx\r\n0\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"POST /x HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc",
         "HTTP/1.1 415 Unsupported Media Type"},
        {"GET / HTTP/1.1\r\nX: " + std::string(10000, 'a') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(Exchange(listener.Port(), request), status) << request;
}

TEST(Listener, ReadsQueriesAndFormsAsTheGameSendsThem) {
    const server::HttpListener listener({}, [](const server::Request& request) {
        std::string seen = request.path;
        for (const char* name : {"a", "b", "c", "name", "data"}) seen += fmt::format("|{}", request.fields.Bytes(name));
        return server::Response::Text(seen);
    });
    const std::string url = listener.Url();
    const struct {
        HttpRequest request;
        std::string seen;
    } cases[] = {
        {HttpRequest::Get(url + "a%20b/c+d?a=1+2%263&b=&c"), "/a b/c+d|1 2&3||||"},
        {HttpRequest::Get(url + "x?a=first&a=later&%62=%E3%81%82"), "/x|later|あ|||"},
        {HttpRequest::Get(url + "x?a=100%&b=%zz"), "/x|100%|%zz|||"},
        {HttpRequest::Post(url + "x?a=query&c=3", {{"a", "form"}, {"name", "A & B = C"}}), "/x|form||3|A & B = C|"},
        {HttpRequest::Post(url + "x", {{"a", "1"}, {"name", "\r\n--x"}},
                           {{"data", "save.bin", std::string("\0\r\n", 3)}}),
         std::string("/x|1|||\r\n--x|\0\r\n", 16)},
    };
    for (const auto& [request, seen] : cases) EXPECT_EQ(HttpClient::Fetch(request).body, seen) << request.url;
}

} // namespace
