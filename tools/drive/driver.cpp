/*
 * Runs a Game frame by frame on a virtual clock and feeds it input as a player would. Gestures
 * queue events and call Step, which advances the clock, lets the network finish and runs one
 * frame. Waiting goes through Await, which alternates a condition with Step; Aim builds on it to
 * turn a target into a point that has stopped moving. The game can quit inside any Step, which
 * empties `game`, so code that touches the game after a step has to test it again.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include "drive/targets.h"
#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/render/aspect_camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_audit.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"
#include "foundation/master/string_master.h"
#include "game/game.h"

namespace {

/// A target that moves further than this in a frame is still sliding or growing into place.
constexpr float steadyDistance = 3;

// Rounds to the nearest frame, since 0.3 s times 60 may come out just under 18 in floating point
// and would lose a frame if cut off. Less than half a frame gives 0.
long FramesIn(Seconds length) {
    return std::lround(length / Driver::frameLength);
}

} // namespace

// "120,-40" gives (120, -40). Aim tries this on every target first, so a text with a comma, such
// as "Yes, please", must fail here to be looked up as a text.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = ParseFloat(text.substr(0, comma));
    const std::optional<float> y = ParseFloat(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Driver::Driver(LaunchOptions options, std::shared_ptr<VirtualClock> clock)
    : options(std::move(options)), clock(std::move(clock)) {}

// Defined here because the header only declares Game, and unique_ptr needs the whole type to
// delete it. OnQuitting is not called on this path; only Quit does that.
Driver::~Driver() = default;

// Does nothing while a game exists, so Launch may follow a separate Open. The game takes the seed
// before it is raised: with seed 7 the first game draws from 7 and the next from 8. OnOpened comes
// last, when `game` is already set.
void Driver::Open() {
    if (game) return;
    options.clock = clock;
    game = std::make_unique<Game>(options);
    if (options.seed) ++*options.seed;                               // a relaunch must not repeat the last run's draws
    Registry::Current().Provide(std::make_shared<SoftwareDevice>()); // for the screenshots
    OnOpened();
}

void Driver::Launch(std::string firstScene) {
    Open();
    game->Start(std::move(firstScene));
    Step();
}

// The hook runs before the reset so that it can still reach the live game. A second call does
// nothing.
void Driver::Quit() {
    if (game) OnQuitting();
    game.reset();
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::Tap(std::string_view target, Where where) {
    TapAt(Aim(target, where));
}

void Driver::Hold(std::string_view target, Seconds length, Where where) {
    HoldAt(Aim(target, where), length);
}

void Driver::HoldAt(Vec2 point, Seconds length) {
    Drag(point, point, length);
}

// Sends one event a frame. At 0.3 s, or 18 frames, that is a press, 17 moves and a release, with
// the release 18 frames after the press. The last move already lies on `to`. A tap lasts one
// frame, so `moves` is 0 and the loop with its division is skipped.
void Driver::Drag(Vec2 from, Vec2 to, Seconds length) {
    const auto send = [this](InputEvent event) {
        if (game) Input::Instance().Queue(std::move(event));
        Step();
    };
    send(InputEvent::PointerDown(from));
    const long moves = FramesIn(length) - 1;
    for (long i = 1; i <= moves; ++i) {
        send(InputEvent::PointerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves))));
    }
    send(InputEvent::PointerUp(to));
}

void Driver::Type(std::string text) {
    if (game) Input::Instance().Queue(InputEvent::Typed(std::move(text)));
    Step();
}

void Driver::Back() {
    if (game) Input::Instance().QueueKeyStroke(Key::Back);
    Step();
}

void Driver::Suspend() {
    if (game) game->GetApplication().Suspend();
}

void Driver::Resume() {
    if (game) game->GetApplication().Resume();
    Step();
}

// The clock goes on even when the game is suspended or gone, so time spent in the background
// counts. Requests are waited for before the frame, so that the real speed of the network does not
// decide which frame sees a reply. Quit comes last, once the application has returned from its own
// step.
void Driver::Step() {
    clock->Advance(frameLength);
    if (!game || World::Instance().IsSuspended()) return;
    HttpClient::Instance().WaitUntilIdle();
    game->GetApplication().Step(frameLength);
    if (World::Instance().IsQuitRequested()) Quit();
}

void Driver::Wait(Seconds length) {
    for (long frames = FramesIn(length); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, Seconds limit, Where where) {
    if (!Await(condition, limit)) Fail("What was waited for did not happen", where);
}

// The name alone is not enough: while a load is pending, the scene about to be replaced may bear
// the same name.
void Driver::WaitForScene(std::string_view name, Where where) {
    const auto isThere = [&] {
        return World::Instance().SceneName() == name && !World::Instance().IsSceneLoadPending();
    };
    if (!Await(isThere, patience)) Fail(fmt::format("The scene {} did not open", name), where);
}

bool Driver::Sees(std::string_view target) const {
    return game && !FindTargets(target).empty();
}

bool Driver::CanTap(std::string_view target) const {
    return game && FindTapPoint(target, /*mayScroll=*/false);
}

void Driver::Expect(std::string_view target, Where where) {
    if (!Await([&] { return Sees(target); }, patience)) Fail(fmt::format("\"{}\" is not shown", target), where);
}

void Driver::ExpectGone(std::string_view target, Where where) {
    if (!Await([&] { return !Sees(target); }, patience)) Fail(fmt::format("\"{}\" is still shown", target), where);
}

std::string Driver::Dump() const {
    if (!game) return "The game is not running\n";
    const auto oneLine = [](const std::string& text) { return text::Replace(text, "\n", "\\n"); };
    std::string dump = fmt::format("scene {}\n", World::Instance().SceneName());
    for (const ui::Sighting& seen : ui::VisibleTexts()) dump += fmt::format("text {}\n", oneLine(seen.text));
    for (const ui::Sighting& seen : ui::Tappables()) {
        const Vec2 center = seen.rect.Center();
        // Covered is tested first, so a widget that is both covered and off is listed as covered.
        const char* state = !ui::TapPoint(*seen.widget) ? " (covered)" : !seen.widget->IsInteractable() ? " (off)" : "";
        dump += fmt::format("tap #{} at {:.0f},{:.0f}{} {}\n", seen.widget->name, center.x, center.y, state,
                            oneLine(seen.text));
    }
    return dump;
}

std::vector<std::string> Driver::ScreenFlaws() const {
    if (!game) return {};
    std::vector<std::string> flaws = ui::StrayTexts();
    if (!StringMasterManager::IsLangJa()) std::ranges::move(ui::JapaneseTexts(), std::back_inserter(flaws));
    return flaws;
}

void Driver::SaveScreenshot(const std::filesystem::path& file, float pixelsPerUnit) const {
    if (!game || !WriteFile(file, Renderer::Instance().CapturePng(Renderer::wholeCanvas, pixelsPerUnit)))
        throw DriverError("Cannot capture " + file.string());
}

void Driver::SaveWindowShot(const std::filesystem::path& file, Vec2 windowSize) const {
    SoftwareDevice device;
    // Draws into the local device through a camera made for the window's size, leaving the device
    // that Open provided out of it.
    if (game) Renderer::Instance().DrawFrame(device, AspectCamera(windowSize), theme.backdrop);
    if (!game || !WriteFile(file, device.Picture().EncodePng())) throw DriverError("Cannot capture " + file.string());
}

// Tests the condition before each step, so one that already holds costs no frame. A limit of 10 s
// allows 600 steps and 601 tests. The condition is never called without a game, so it may use the
// World freely; a game that quits meanwhile counts as a failure.
bool Driver::Await(const std::function<bool()>& condition, Seconds limit) {
    for (long frames = FramesIn(limit); game; --frames) {
        if (condition()) return true;
        if (frames == 0) break;
        Step();
    }
    return false;
}

Vec2 Driver::Aim(std::string_view target, Where where) {
    if (const std::optional<Vec2> point = ParsePoint(target)) return *point;

    std::optional<Vec2> point;
    const auto isSteady = [&] {
        // Each look keeps the previous point in `before`, so success takes two looks a frame
        // apart. For heights 100, 60 and 58 the distances are 40 and then 2, and the target is
        // taken at 58. Looking may scroll, which also moves the target.
        const std::optional<Vec2> before = std::exchange(point, FindTapPoint(target, /*mayScroll=*/true));
        return before && point && glm::distance(*before, *point) < steadyDistance;
    };
    if (Await(isSteady, patience)) return *point;
    Fail(fmt::format("\"{}\" is {}", target, Sees(target) ? "covered" : "not shown"), where);
}

// The place is given only for callers in a "_test.cpp" file, for instance "menu_test.cpp:42: ".
// For a script it would point into the tool's own source; RunScript puts the script's line number
// in front instead.
void Driver::Fail(const std::string& complaint, Where where) const {
    const std::string file = std::filesystem::path(where.file_name()).filename();
    const std::string place = file.ends_with("_test.cpp") ? fmt::format("{}:{}: ", file, where.line()) : "";
    throw DriverError(fmt::format("{}{}\n{}", place, complaint, Dump()));
}
