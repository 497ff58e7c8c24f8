// The server over loopback, on a database file, with 100,000 players on one leaderboard.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/net/http_client.h"
#include "server/embedded_server.h"
#include "server/endpoints/score_board.h"
#include "support/temp_folder.h"

namespace {

// Sums the processor time of all threads of this process, so the difference of two readings covers
// clients and server alike. 2 s and 500,000,000 ns give 2500.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Of the last minute.
double LoadAverage() {
    // One sample is asked for, so any other return value means there is none, and 0 is reported.
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : 0;
}

constexpr int playerCount = 100'000;
// Divides the two kinds of score: starting ones are remainders below it, posted ones lie above it.
// `CountPostedScores` relies on that.
constexpr int highestStartingScore = 1'000'000;

/// About as long as that of a full deck.
std::string EquipJson() {
    Json list;
    for (int id = 1; id <= 18; ++id) list.Add(Json::Object({{"type", "servant"}, {"id", id}, {"lv", 50}}));
    return Json::Object({{"list", list}}).Dump();
}

// A server on a database in a temporary folder, filled with users 1 to 100,000, and the requests
// to send it. Several threads may post at once, as the only member that `PostScore` changes is the
// atomic score counter.
class CrowdedServer final {
public:
    CrowdedServer() {
        // The players go straight into the database within one `Transact` call, not by 100,000
        // requests.
        server.GetService().Transact([this](server::Context& context) {
            server::ScoreBoard board(context, {"ACHIEVE", 0, 0});
            // The fixed seed gives the same starting scores in each run, so that runs can be
            // compared.
            std::mt19937 random(1);
            for (int user = 1; user <= playerCount; ++user) {
                context.db.Run("INSERT INTO users (id, created, language, equip_json) VALUES (?, 0, 'en', ?)", user,
                               equipJson);
                board.Submit(user, random() % highestStartingScore, user);
            }
        });
    }

    /// Always a new best.
    bool PostScore(int user) {
        // The type, id and year name the same board that the constructor filled. The increment is
        // atomic, so no two posts share a score, even from different threads; the first sends
        // 1,000,001.
        const HttpForm form{{"userid", std::to_string(user)},
                            {"name", "Runner"},
                            {"maxstage", "500"},
                            {"playsec", "9000"},
                            {"equipjson", equipJson},
                            {"rankingtype", "ACHIEVE"},
                            {"typeid", "0"},
                            {"year", "0"},
                            {"score", std::to_string(++lastScore)}};
        return HttpClient::Fetch(HttpRequest::Post(server.Url() + "ranking_sendScore", form)).Succeeded();
    }
    bool GetTop(int user) { return GetPage(user, "top"); }
    bool GetOwnRank(int user) { return GetPage(user, "self"); }

    // Asks the database directly, so the count does not depend on what the ranking pages return.
    int CountPostedScores() {
        int count = 0;
        server.GetService().Transact([&](server::Context& context) {
            count = context.db.Value("SELECT count(*) FROM scores WHERE score > ?", highestStartingScore).AsInt();
        });
        return count;
    }

private:
    bool GetPage(int user, std::string_view position) {
        const std::string url =
            fmt::format("{}ranking_getRankListAndSelfRank?rankingtype=ACHIEVE&typeid=0&year=0&userid={}&rankpos={}",
                        server.Url(), user, position);
        return HttpClient::Fetch(HttpRequest::Get(url)).Succeeded();
    }

    const std::string equipJson = EquipJson();
    std::atomic<int> lastScore = highestStartingScore;
    // Must stay above `server`, whose database path comes from it. Members are destroyed in
    // reverse order, so the server also ends before the folder does.
    TempFolder folder;
    server::EmbeddedServer server{{.database = folder.Path() / "server.db"}};
};

/// Budget: 10 ms at the 99th percentile.
void ServerLatency(benchmark::State& state, bool (CrowdedServer::*request)(int user)) {
    // Built ahead of the loop, so filling the board is not timed.
    CrowdedServer server;
    std::mt19937 random(2);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The remainder plus one gives 1 to 100,000, which are just the users that exist.
        if (!(server.*request)(static_cast<int>(random() % playerCount) + 1)) state.SkipWithError("a request failed");
        milliseconds.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
    }
    std::ranges::sort(milliseconds);
    // Of 2000 sorted times this takes index 1980, which leaves 19 slower ones above it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
// The iterations are fixed so that the percentile rests on 2000 samples. Real time is used because
// the processor time of the calling thread would leave out its wait for the answer.
BENCHMARK_CAPTURE(ServerLatency, ScorePost, &CrowdedServer::PostScore)->Iterations(2000)->UseRealTime();
BENCHMARK_CAPTURE(ServerLatency, TopPage, &CrowdedServer::GetTop)->Iterations(2000)->UseRealTime();
BENCHMARK_CAPTURE(ServerLatency, OwnRank, &CrowdedServer::GetOwnRank)->Iterations(2000)->UseRealTime();

/// Budget: 2,000 requests a second, of the three kinds in turn, with no score lost.
void ServerThroughput(benchmark::State& state) {
    constexpr int clientCount = 32;
    constexpr int userCount = 3200;
    CrowdedServer server;
    std::atomic<int> failures = 0;
    // Read after the server has been filled, so that work is not charged to the requests.
    const double processorBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        // Lives inside the loop body, so its threads are joined at the end of the round and the
        // timing covers the slowest client too.
        std::vector<std::jthread> clients;
        for (int first = 1; first <= clientCount; ++first) {
            // `first` is captured by value, as the loop changes it while the thread runs.
            clients.emplace_back([&, first] {
                // Deals out the users without overlap, 100 to each client: client 1 takes 1, 33
                // and so on up to 3169, client 32 takes 32 up to 3200.
                for (int user = first; user <= userCount; user += clientCount) {
                    // The sum, unlike `||`, sends all three requests even when one fails.
                    failures += !server.PostScore(user) + !server.GetTop(user) + !server.GetOwnRank(user);
                }
            });
        }
    }
    // One round makes 3 x 3200 = 9600 requests, from which the library works out the rate.
    state.SetItemsProcessed(std::int64_t{3} * userCount);
    // Of clients and server together; on a busy machine their share of it bounds the rate.
    state.counters["cpu_ms_per_request"] = (ProcessCpuMilliseconds() - processorBefore) / (3 * userCount);
    state.counters["load"] = LoadAverage();
    if (failures > 0) state.SkipWithError("a request failed");
    // Each user posts exactly once, so one row above the starting scores is expected for each.
    if (server.CountPostedScores() != userCount) state.SkipWithError("a score was lost");
}
BENCHMARK(ServerThroughput)->Iterations(1)->UseRealTime();

/// A message-board post, alone and then while four clients keep sending wrong backup passwords. Budget: the second
/// median within three times the first.
void ServerPostBesidePasswordGuesses(benchmark::State& state) {
    constexpr int guessers = 4;
    /// At least, and for at least a second.
    constexpr int postsPerRun = 200;
    TempFolder folder;
    server::EmbeddedServer server{{.database = folder.Path() / "server.db"}};
    const std::string backups = server.Url() + "savedata/index.php";
    const HttpForm upload{{"mode", "upload"}, {"tag", "100001"}, {"password", "right"}, {"data", "save"}};
    // The guesses need a stored backup to be wrong about, so this one must be in place first.
    if (HttpClient::Fetch(HttpRequest::Post(backups, upload)).body != "true") state.SkipWithError("no backup");

    // Used for both medians, so that they are measured alike. The `||` makes both limits count:
    // 200 posts done in 0.3 s go on to the full second, and 200 that take 2 s end there.
    const auto medianPost = [&] {
        std::vector<double> milliseconds;
        const auto until = std::chrono::steady_clock::now() + 1s;
        for (int i = 0; i < postsPerRun || std::chrono::steady_clock::now() < until; ++i) {
            const HttpForm post{{"bbstype", "BENCH"},
                                {"typeid", "1"},
                                {"userid", "100002"},
                                {"stampid", "0"},
                                {"body", fmt::format("post {}", i)}};
            // The clock starts after the form is built, so only the request is timed.
            const auto start = std::chrono::steady_clock::now();
            if (!HttpClient::Fetch(HttpRequest::Post(server.Url() + "bbs_post", post)).Succeeded()) {
                state.SkipWithError("a post failed");
            }
            milliseconds.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
        }
        std::ranges::sort(milliseconds);
        return milliseconds[milliseconds.size() / 2];
    };

    double alone = 0;
    double besideGuesses = 0;
    for (auto _ : state) {
        alone = medianPost();
        // Declared before `clients`, whose threads refer to both, so that they outlive those
        // threads.
        std::atomic<bool> done = false;
        std::atomic<int> guesses = 0;
        std::vector<std::jthread> clients;
        for (int client = 0; client < guessers; ++client) {
            clients.emplace_back([&, client] {
                const HttpForm guess{
                    {"mode", "download"}, {"tag", "100001"}, {"password", fmt::format("wrong{}", client)}};
                while (!done) {
                    // Only the answer "05" counts as a guess, so the counter shows how much
                    // guessing really went on beside the posts.
                    if (HttpClient::Fetch(HttpRequest::Post(backups, guess)).body == "05") ++guesses;
                }
            });
        }
        besideGuesses = medianPost();
        // Must come before `clear`, which joins the threads: they watch nothing but this flag, and
        // the join would otherwise never end.
        done = true;
        clients.clear();
        state.counters["guesses"] = guesses.load();
    }
    state.counters["alone_median_ms"] = alone;
    state.counters["beside_guesses_median_ms"] = besideGuesses;
    state.counters["ratio"] = besideGuesses / alone;
}
BENCHMARK(ServerPostBesidePasswordGuesses)->Iterations(1)->UseRealTime();

} // namespace
