/*
 * Reads the command line, then either runs one subcommand against an existing database and prints
 * its report, or serves requests until SIGINT or SIGTERM arrives. Both ways open a Service, which
 * brings the database up to date before anything else uses it. The server hands each request from
 * the listener's workers to that Service. What throws on the way ends up in main, which prints it
 * to stderr and exits with a failure.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "server/endpoints/bundles.h"
#include "server/http_listener.h"
#include "server/operator_commands.h"
#include "server/service.h"

namespace {

using namespace server;

constexpr int defaultPort = 8080;
/// An hour: beyond it the deadline no longer protects anything.
constexpr double maxDeadlineSeconds = 3600;

void ServeUntilInterrupted(Service& service, const ListenOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // After the first time the operator decides when players get new content.
    service.Transact([](Context& context) {
        if (!HasBundles(context)) PublishBuiltBundles(context);
    });
    // Requests may come in as soon as this is constructed, so the bundles are published before it.
    // The handler keeps a reference to the service, which the caller owns and which therefore
    // outlives the listener.
    const HttpListener listener(options, [&](const Request& request) { return service.Answer(request); });
    fmt::print("Listening on {}\n", listener.Url());
    // Into a pipe or file the output is buffered, and the wait below would hold the address back
    // from whoever reads it.
    std::fflush(stdout);
    int received = 0;
    // Returns on the first stop signal; leaving the function then destroys the listener, which
    // waits for the answers under way.
    sigwait(&stopSignals, &received);
}

int Run(int argc, char** argv) {
    ServiceOptions options{.content = ProgramFolder() / "content"};
    ListenOptions listen{.port = defaultPort};
    bool noSamples = false;
    double deadlineSeconds = std::chrono::duration<double>(ListenOptions::defaultRequestDeadline).count();

    CommandLine line("lanterndeep-server",
                     "Serves Lanterndeep's game data, content and web pages. With a subcommand it changes the database "
                     "and exits; a server that is running sees the change at once.");
    line.Option("--db", options.database, "The database file; made when the server first starts").Required();
    line.Option("--content", options.content, "The built content (default: content/ beside this program)")
        .Option("--host", listen.host, "The address to listen on (default: this machine only)")
        .Option("--port", listen.port, fmt::format("The port; 0 takes a free one (default: {})", defaultPort))
        .Option("--cert", listen.certificate, "A PEM certificate chain, to serve HTTPS")
        .Option("--key", listen.privateKey, "The certificate's PEM private key")
        .Option("--request-deadline", deadlineSeconds,
                fmt::format("Seconds that a request may take to arrive before its connection is dropped (default: {})",
                            deadlineSeconds))
        .Flag("--no-samples", noSamples, "Leave the sample data out of the database");
    // Adds the subcommands before the line is parsed, and stays in scope because the parsed values
    // land in its entries.
    OperatorCommands commands(line);
    if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(deadlineSeconds > 0 && deadlineSeconds <= maxDeadlineSeconds)) {
        throw std::runtime_error(
            fmt::format("The request deadline must be above 0 and at most {} seconds", maxDeadlineSeconds));
    }
    // A duration in doubles does not convert to whole milliseconds by itself; 2.5 seconds become
    // 2500 ms.
    listen.requestDeadline =
        std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(deadlineSeconds));

    if (commands.AnyChosen()) {
        // A mistyped path must not look like success.
        if (!exists(options.database)) throw std::runtime_error("There is no database " + options.database.string());
        // A subcommand adds no samples and leaves them unmarked, so a later server start can still
        // add them.
        options.withSamples = false;
        Service service(options);
        fmt::print("{}\n", commands.RunChosen(service));
    } else {
        if (!is_directory(options.content))
            throw std::runtime_error("There is no content in " + options.content.string());
        options.withSamples = !noSamples;
        Service service(options);
        ServeUntilInterrupted(service, listen);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lanterndeep-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
