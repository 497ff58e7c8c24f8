/*
 * Interprets a text script, one command a line, and plays it on a Driver. RunScript skips blanks
 * and comments, RunLine finds the first word in the command table and passes the rest on as a
 * Call, and the command's function picks its arguments from that. ScriptHelp is built from the
 * same table, so a command added there is both runnable and listed. Failures travel as DriverError
 * and gain the line number in RunScript.
 */
#include "drive/script.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include <fmt/format.h>

#include "app/scenes/scene_manager.h"
#include "app/terms/term_manager.h"
#include "debug/debug_data_master.h"
#include "debug/save_tools.h"
#include "drive/driver.h"
#include "engine/core/misses.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace {

/// One line of the script, after its first word.
struct Call {
    Driver& driver;
    std::string rest;
    std::ostream& out;

    /// Takes the last word off the rest.
    std::string TakeLast() {
        // Arguments are taken from the end because a target may contain spaces: "Start game 2"
        // yields "2" and leaves "Start game". Without a space, npos + 1 wraps round to 0, so the
        // whole rest is the last word.
        const std::size_t space = rest.rfind(' ');
        std::string last = rest.substr(space + 1);
        rest = space == std::string::npos ? "" : text::Trim(rest.substr(0, space));
        return last;
    }
};

Vec2 Point(const std::string& word) {
    if (const std::optional<Vec2> point = ParsePoint(word)) return *point;
    throw DriverError("Not a point: " + word);
}

/// A number of seconds, or a number followed by s, m, h or d.
Seconds Span(std::string word) {
    constexpr std::pair<char, Seconds> units[] = {{'s', 1s}, {'m', 1min}, {'h', 1h}, {'d', 24h}};
    const auto* unit = std::ranges::find_if(units, [&](const auto& named) { return word.ends_with(named.first); });
    const bool hasUnit = unit != std::end(units);
    // `hasUnit` counts as 1 here and cuts off the unit letter: "25h" is read as 25 and gives 90000
    // s, "1.5m" gives 90 s, and a bare "2" stays 2 s.
    const std::optional<double> count = ParseDouble(word.substr(0, word.size() - hasUnit));
    if (!count) throw DriverError("Not a length of time: " + word);
    return *count * (hasUnit ? unit->second : 1s);
}

void Hold(Call& call) {
    const Seconds length = Span(call.TakeLast());
    call.driver.Hold(call.rest, length);
}

/// The canvas, or at a scale (0.5625 draws its text as a 360 × 640 window would), or a whole window of a size such as
/// 1900x1000, bars and all.
void Shoot(Call& call) {
    const std::size_t space = call.rest.rfind(' ');
    // A lone word is always the file, even if it looks like a number. The last of several words is
    // taken off only when it reads as a size or a scale, so "my menu.png" stays one file name.
    const std::string last = space == std::string::npos ? "" : call.rest.substr(space + 1);
    const std::size_t by = last.find('x');
    const std::optional<double> width = by == std::string::npos ? std::nullopt : ParseDouble(last.substr(0, by));
    const std::optional<double> height = by == std::string::npos ? std::nullopt : ParseDouble(last.substr(by + 1));
    const std::optional<double> scale = ParseDouble(last);
    if ((width && height) || scale) call.TakeLast();
    if (width && height) {
        call.driver.SaveWindowShot(call.rest, Vec2(*width, *height));
    } else {
        call.driver.SaveScreenshot(call.rest, scale ? static_cast<float>(*scale) : 1.f);
    }
    // Flaws are only printed; they do not make the command fail.
    for (const std::string& flaw : call.driver.ScreenFlaws()) call.out << "flaw " << flaw << '\n';
}

// The end point is taken off first, which leaves the start point as the rest. A point must be
// written without spaces.
void Drag(Call& call) {
    const Vec2 to = Point(call.TakeLast());
    call.driver.Drag(Point(call.rest), to);
}

/// It needs no `--debug`, and accepts the terms and the download on the way.
void Load(Call& call) {
    // Checked before anything is touched, so a mistyped name leaves the settings and the save as
    // they were.
    if (DebugDataMasterManager::Instance().Get(call.rest).empty())
        throw DriverError("There is no data set " + call.rest);
    Driver& driver = call.driver;
    driver.Step(); // the scene that was about to load
    TermManager::SaveReadTermVersion();
    // Debug mode is on for the loading and the one frame after it, then goes back to what it was,
    // so that the rest of the script plays under the player's own setting.
    const bool wasDebug = std::exchange(Settings::Instance().debugMode, true);
    save_tools::LoadDataSet(call.rest);
    driver.Step();
    Settings::Instance().debugMode = wasDebug;

    const auto isAt = [](std::string_view scene) { return SceneManager::CurrentSceneName() == scene; };
    // The download does not come up on every run, so either scene will do here. The final wait
    // also demands that no scene load is pending.
    driver.WaitUntil([&] { return isAt("stage") || isAt("asset_download"); });
    if (isAt("asset_download")) {
        // The platform may ask for a sign-in over the download's question; this answers it as a player in a hurry.
        driver.WaitUntil([&] { return driver.CanTap("#2") || driver.CanTap("#not_now"); });
        if (!driver.CanTap("#2")) driver.Tap("#not_now");
        driver.Tap("#2");
        driver.Tap("#screen");
    }
    driver.WaitForScene("stage");
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(Call&);
};

// The first entry with a matching name wins, and the help follows this order. `arguments` is only
// shown in the help; each function checks its own input. The lambdas must not capture, or they
// would not convert to plain function pointers.
constexpr Command commands[] = {
    {"tap", "TARGET", [](Call& call) { call.driver.Tap(call.rest); }},
    {"hold", "TARGET SECONDS", Hold},
    {"drag", "X,Y X,Y", Drag},
    {"type", "TEXT", [](Call& call) { call.driver.Type(call.rest); }},
    {"back", "", [](Call& call) { call.driver.Back(); }},
    {"wait", "SECONDS", [](Call& call) { call.driver.Wait(Span(call.rest)); }},
    {"clock", "+25h", [](Call& call) { call.driver.MoveClock(Span(call.rest)); }},
    {"suspend", "", [](Call& call) { call.driver.Suspend(); }},
    {"resume", "", [](Call& call) { call.driver.Resume(); }},
    {"restart", "", [](Call& call) { call.driver.Restart(); }},
    {"load", "SET", Load},
    {"expect", "TEXT", [](Call& call) { call.driver.Expect(call.rest); }},
    {"dump", "", [](Call& call) { call.out << call.driver.Dump() << std::flush; }},
    {"shot", "FILE [SCALE|WxH]", Shoot},
};

// Expects a trimmed line that is not empty. "tap Start game" splits into "tap" and "Start game";
// without a space the whole line is the name and the rest is empty.
void RunLine(Driver& driver, const std::string& line, std::ostream& out) {
    const std::string name = line.substr(0, line.find(' '));
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw DriverError("There is no command " + name);

    Call call{driver, text::Trim(line.substr(name.size())), out};
    command->run(call);
    if (!driver.IsRunning()) return;
    // A command that did its work still fails if something was found missing on the way. This is
    // not asked once the game has quit.
    if (const std::vector<std::string> misses = Misses::Take(); !misses.empty()) {
        throw DriverError("Missed: " + text::Join(misses, "; "));
    }
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    std::string line;
    // Passed-over lines count too, so the number matches the script as an editor shows it.
    // Exceptions other than DriverError leave without a number.
    for (int number = 1; std::getline(script, line); ++number) {
        line = text::Trim(line);
        if (line.empty() || line.starts_with("//")) continue;
        try {
            RunLine(driver, line, out);
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

std::string ScriptHelp() {
    std::string help;
    for (const Command& command : commands) {
        const std::string_view gap = command.arguments.empty() ? "" : " ";
        help += fmt::format("  {}{}{}\n", command.name, gap, command.arguments);
    }
    return help + "A target is a visible text, a #node-name or X,Y (canvas units from the centre, y up).\n";
}
