#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "game/launch_options.h"

class Game;

/// Something that the driver was told to find or do is not to be had.
struct DriverError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, as a player would: taps go through hit-testing, and time passes in frames of
/// a sixtieth of a second on a virtual clock. The same seed and the same steps give the same run.
///
/// A target is a text on the screen (a part of one will do), "#name" of a node, "#outer/inner" of a node within
/// another, or "X,Y" in canvas units. The driver waits for a target as a player does, and scrolls to it. Whatever
/// fails throws `DriverError`.
class Driver {
public:
    using Where = std::source_location;

    static constexpr Seconds frameLength = 1.0s / 60;
    static constexpr Seconds patience = 10s;

    /// The options' own clock is not used.
    Driver(LaunchOptions options, std::shared_ptr<VirtualClock> clock);
    virtual ~Driver();

    /// Makes the save and the tables usable, so that they can be prepared. `Launch` does it when it is not done.
    void Open();
    void Launch(std::string firstScene = "lang");
    /// An orderly quit.
    void Quit();
    /// Quits and launches again; the clock stands still meanwhile.
    void Restart();
    /// False too once the game has quit by itself.
    bool IsRunning() const { return game != nullptr; }

    void Tap(std::string_view target, Where where = Where::current());
    void Hold(std::string_view target, Seconds length, Where where = Where::current());
    void TapAt(Vec2 point) { HoldAt(point, frameLength); }
    void HoldAt(Vec2 point, Seconds length);
    void Drag(Vec2 from, Vec2 to, Seconds length = 0.3s);
    void Type(std::string text);
    void Back();
    void Suspend();
    void Resume();

    void Step();
    void Wait(Seconds length);
    void WaitUntil(const std::function<bool()>& condition, Seconds limit = patience, Where where = Where::current());
    void WaitForScene(std::string_view name, Where where = Where::current());
    /// Sets the device's clock forward or back, without a frame.
    void MoveClock(Seconds span) { clock->Advance(span); }

    /// Whether the text or the named node is on the screen now, covered or not.
    bool Sees(std::string_view target) const;
    /// Whether a tap would reach it now.
    bool CanTap(std::string_view target) const;
    /// Each waits until it is so.
    void Expect(std::string_view target, Where where = Where::current());
    void ExpectGone(std::string_view target, Where where = Where::current());

    /// The scene's name, its texts and its tappable nodes.
    std::string Dump() const;
    /// What a player should not see on the screen now: a text that leaves its place, and on an English screen a text in
    /// Japanese that the game wrote. Each names the texts.
    std::vector<std::string> ScreenFlaws() const;
    /// At this many pixels per canvas unit.
    void SaveScreenshot(const std::filesystem::path& file, float pixelsPerUnit = 1) const;
    /// As a window of that many pixels shows the game, with the bars beside the canvas.
    void SaveWindowShot(const std::filesystem::path& file, Vec2 windowSize) const;

    LaunchOptions options;
    const std::shared_ptr<VirtualClock> clock;

protected:
    virtual void OnOpened() {}
    virtual void OnQuitting() {}

private:
    bool Await(const std::function<bool()>& condition, Seconds limit);
    Vec2 Aim(std::string_view target, Where where);
    [[noreturn]] void Fail(const std::string& complaint, Where where) const;

    std::unique_ptr<Game> game;
};

/// Reads "X,Y".
std::optional<Vec2> ParsePoint(std::string_view text);
