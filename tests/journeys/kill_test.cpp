// The game killed at any moment, as by a phone that runs out of power or a player who swipes it away: in play, while
// it downloads its content, and while it restores a backup. After each kill every save entry must read back whole,
// a restore must be there entirely or not at all, and the game must start again. ./check kills it a few times;
// LANTERNDEEP_KILLS=500 (bench/soundness kills) many more.

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "foundation/backup/save_container.h"
#include "foundation/save/save_folder.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

using namespace std::chrono_literals;

constexpr int killsInACheck = 20;
constexpr int markerCount = 20;
constexpr int backupTag = 424242;
const std::string backupPassword = "kept2030";

/// The real program, run from a script of drive commands until it ends or is killed.
class Drive final {
public:
    Drive(const std::filesystem::path& data, const std::string& serverUrl, const std::string& script,
          const std::filesystem::path& log) {
        const std::filesystem::path scriptFile = data.native() + ".script";
        WriteFile(scriptFile, script);
        const std::string program = ProgramFolder() / "drive";
        process = fork();
        if (process == 0) {
            const int in = open(scriptFile.c_str(), O_RDONLY);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(in, STDIN_FILENO);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--server", serverUrl.c_str(), "--lang",
                  "en", "--seed", "1", "--debug", nullptr);
            _exit(127);
        }
    }

    /// Whether it ended of itself, successfully, within the time.
    bool EndsWithin(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(process, &status, WNOHANG) == process) {
                process = 0;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    void Kill() {
        if (process == 0) return;
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        process = 0;
    }

    ~Drive() { Kill(); }

private:
    pid_t process = 0;
};

std::string MarkerKey(int marker) {
    return "KILL_TEST_MARKER_" + std::to_string(marker);
}

class Kills : public testing::Test {
protected:
    enum class Kind { Play, Download, Restore };

    /// Random taps, sweeps, trips to the background, restarts and clock jumps, after loading a data set.
    std::string PlayScript() {
        static const std::vector<std::string> sets = {"early", "mid", "late"};
        std::string script = "load " + sets[Below(sets.size())] + "\n";
        for (int step = 0; step < 40; ++step) {
            switch (Below(6)) {
            case 0: script += "back\n"; break;
            case 1:
                // A new day brings its login bonus and missions to claim.
                script += Below(2) == 0 ? "suspend\nclock +2h\nresume\n" : "clock +25h\nrestart\n";
                break;
            case 2: script += "restart\n"; break;
            case 3:
                script += fmt::format("drag {},{} {},{}\n", Coordinate(280), Coordinate(300), Coordinate(280),
                                      Coordinate(300));
                break;
            default: script += fmt::format("tap {},{}\nwait 0.3\n", Coordinate(300), Coordinate(540));
            }
        }
        return script;
    }

    /// From the title screen of a new device, the backup that was put on the server.
    static std::string RestoreScript() {
        return fmt::format(
            "tap #restore\ntap Continue\ntap #userId\ntype id{}\ntap #password\ntype {}\ntap OK\n"
            "wait 5\n",
            backupTag, backupPassword);
    }

    /// A save like the one on the disk, with markers of this round, under the tag of `RestoreScript`.
    void PutBackup(const std::filesystem::path& data, int round) {
        SaveContainer container;
        const SaveFolder folder(data);
        for (const std::string& key : folder.Keys()) container.Add(key, folder.Read(key).value);
        for (int marker = 0; marker < markerCount; ++marker) container.Add(MarkerKey(marker), round);
        const HttpResponse response =
            server.Post("savedata/index.php",
                        {{"tag", std::to_string(backupTag)}, {"password", backupPassword}, {"mode", "upload"}},
                        {{"data", "save", container.Pack()}});
        ASSERT_EQ(response.status, http::ok) << response.body;
    }

    /// Runs the script and kills it somewhere along the way, unless it ends first.
    void RunAndKill(const std::filesystem::path& data, const std::string& script, std::chrono::milliseconds within) {
        Drive drive(data, server.Url(), script, log);
        drive.EndsWithin(std::chrono::milliseconds(Below(within.count())));
        drive.Kill();
    }

    /// Returns how many markers of a restore there are.
    static int ExpectWhole(const std::filesystem::path& data) {
        const SaveFolder folder(data);
        std::vector<std::string> damaged;
        int markers = 0;
        for (const std::string& key : folder.Keys()) {
            if (folder.Read(key).status != SaveFolder::Status::Found) damaged.push_back(key);
            if (key.starts_with("KILL_TEST_MARKER_")) ++markers;
        }
        EXPECT_THAT(damaged, testing::IsEmpty());
        EXPECT_THAT(markers, testing::AnyOf(0, markerCount)) << "a restore was cut in half";
        return markers;
    }

    void ExpectItStartsAgain(const std::filesystem::path& data) {
        Drive drive(data, server.Url(), "wait 1\ndump\n", log);
        EXPECT_TRUE(drive.EndsWithin(20s)) << ReadFile(log).value_or("");
        EXPECT_THAT(ReadFile(log).value_or(""), testing::HasSubstr("scene "));
    }

    std::size_t Below(std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random); }
    int Coordinate(int reach) { return static_cast<int>(Below(2 * reach + 1)) - reach; }

    TempFolder folder;
    const std::filesystem::path log = folder.Path() / "drive.log";
    TestServer server{{.content = Resources::ContentFolder()}};
    std::mt19937 random{1};
};

TEST_F(Kills, AfterEveryKillTheSaveIsWholeAndTheGameStartsAgain) {
    const char* const asked = std::getenv("LANTERNDEEP_KILLS");
    const int kills = asked ? std::atoi(asked) : killsInACheck;
    const std::filesystem::path played = folder.Path() / "played";
    std::set<int> restoredOrNot;
    std::chrono::milliseconds restoreWindow = 1500ms;
    for (int round = 1; round <= kills && !HasFailure(); ++round) {
        const Kind kind = Kind(round % 3);
        SCOPED_TRACE(fmt::format("kill {} of {}, while {}", round, kills,
                                 std::array{"playing", "downloading", "restoring"}[int(kind)]));
        const std::filesystem::path data = kind == Kind::Play ? played : folder.Path() / std::to_string(round);
        if (kind == Kind::Play) RunAndKill(data, PlayScript(), 3000ms);
        if (kind == Kind::Download) RunAndKill(data, "load early\n", 1500ms);
        if (kind == Kind::Restore) {
            Drive(data, server.Url(), "wait 0.5\n", log).EndsWithin(20s); // to the title, where a restore begins
            PutBackup(data, round);
            RunAndKill(data, RestoreScript(), restoreWindow);
        }
        const int markers = ExpectWhole(data);
        ExpectItStartsAgain(data);
        EXPECT_EQ(ExpectWhole(data), markers);
        if (kind == Kind::Restore) {
            restoredOrNot.insert(markers);
            // A quick machine restores before most kills, a slow one after them: the window follows, so that kills
            // land in the middle of restores whatever the machine.
            restoreWindow = markers == 0 ? std::min(restoreWindow * 3 / 2, std::chrono::milliseconds(20s))
                                         : std::max(restoreWindow * 2 / 3, std::chrono::milliseconds(20));
        }
        if (kind != Kind::Play) RemovePath(data);
    }
    EXPECT_THAT(restoredOrNot, testing::ElementsAre(0, markerCount)) << "some restores must finish and some not";
}

} // namespace
