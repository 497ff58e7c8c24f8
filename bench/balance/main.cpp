/*
 * Runs one simulated playthrough and prints its course to standard output. The command line fills
 * the player's plan, callbacks turn what the player notes into lines led by a tag and the seed,
 * and a summary follows once play ends. The callbacks are attached before Play, which is what
 * triggers them.
 */
#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "balance/player.h"
#include "engine/core/command_line.h"

int main(int argc, char** argv) {
    int seed = 1;
    double hours = 0.25;
    int untilStage = 0;
    bool trace = false;
    std::filesystem::path shots;
    CommandLine line("lanterndeep-balance",
                     "Plays a new save as a sensible person would, and tells when it reached "
                     "each milestone and how far it had come after each minute of play.");
    line.Option("--seed", seed, "Of the game's draws").Option("--hours", hours, "Of active play");
    line.Option("--until-stage", untilStage, "Stops sooner, once the best stage is this far");
    line.Flag("--trace", trace, "Tells what it taps");
    line.Option("--shots", shots, "A folder for a screenshot after each minute");
    if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;

    const auto start = std::chrono::steady_clock::now();
    // The constructor already opens the game and brings it to the battle, so that startup counts
    // in the wall time below.
    BalancePlayer player({.seed = seed, .trace = trace, .shots = shots});
    player.onMilestone = [&](std::string_view name, double minutes) {
        fmt::print("seed {} reached {} after {:.1f} min\n", seed, name, minutes);
        std::fflush(stdout);
    };
    player.onCurvePoint = [&](const CurvePoint& point) {
        fmt::print("curve,{},{:.2f},{:.2f},{},{}\n", seed, point.minutes, point.days, point.bestStage, point.prestiges);
        std::fflush(stdout);
    };
    player.onModeTry = [&](const ModeTry& attempt) {
        // The margin's unit depends on the mode: seconds left for a won quest or bounty, floors
        // passed for a hard quest, a score ratio for tournaments.
        fmt::print("try,{},{:.2f},{},{},{},{},{},{:.3f},{:.2f},{}\n", seed, attempt.minutes, attempt.mode,
                   attempt.level, attempt.stage, attempt.prestiges, attempt.won ? "won" : "lost", attempt.share,
                   attempt.margin, attempt.note);
        std::fflush(stdout);
    };
    player.onInterruption = [&](const Interruption& cut) {
        fmt::print("interruption,{},{:.2f},{},\"{}\"\n", seed, cut.minutes, cut.stage, cut.text);
        std::fflush(stdout);
    };
    player.onTip = [&](std::string_view id, int stage, double minutes) {
        fmt::print("tip,{},{:.2f},{},{}\n", seed, minutes, stage, id);
        std::fflush(stdout);
    };
    // Hours count active play only, so 0.25 gives 900 seconds without the breaks. The curve gains
    // at most one point per active minute, so a stage limit can take effect a little late; it is
    // empty at the first check.
    player.Play(Seconds(hours * 3600), [&] {
        return untilStage > 0 && !player.Curve().empty() && player.Curve().back().bestStage >= untilStage;
    });
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Milestones& m = player.Reached();
    // A milestone that was not reached shows as a dash.
    const auto show = [](const std::optional<double>& at) {
        return at ? fmt::format("{:.1f}", *at) : std::string("-");
    };
    fmt::print("seed {} played {:.1f} min in {:.0f} s\n", seed, player.ActivePlay() / 1min, wall);
    fmt::print("first boss {} | first servant {} | first prestige {} | 150 {} | 300 {} | 1000 {}\n", show(m.firstBoss),
               show(m.firstServant), show(m.firstPrestige), show(m.stage150), show(m.stage300), show(m.stage1000));
}
