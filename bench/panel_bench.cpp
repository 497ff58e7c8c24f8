// Every panel of the menu bar, and the settings, opened by a tap in the late game once its pictures have been loaded.
// Budget: the frame of the tap and each of the next half second take under 16 ms of the game's own work (its thread's
// processor time), rasterising and the server's answers aside.

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "app/global_menu/global_menu_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "drive/targets.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/render/aspect_camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "null_device.h"
#include "stopwatch.h"
#include "support/shortcuts.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

constexpr int framesAfterTap = 30;

class LateGame final {
public:
    explicit LateGame(RenderDevice& device)
        : LateGame([&device] { Renderer::Instance().DrawFrame(device, AspectCamera::Instance()); }) {}

    explicit LateGame(std::function<void()> drawFrame) : drawFrame(std::move(drawFrame)) {
        driver.options.settings.dataFolder = folder.Path();
        driver.options.settings.serverUrl = server.Url();
        driver.Open();
        SkipFirstStart(server);
        SilencePopUps(server);
        driver.Launch();
        std::istringstream script("load late");
        std::ostringstream out;
        RunScript(driver, script, out);
        // The set replaces the save, and with it what kept the pop-ups shut.
        SilencePopUps(server);
        World::Instance().LoadScene("stage");
        driver.WaitForScene("stage");
        driver.WaitUntil([] { return EnemyManager::Instance().IsEnemyExist(); });
        // A boss's entrance or fall would cover the bar.
        FaceAnEndlessEnemy();
        driver.Wait(2s);
    }

    /// The game's own work in one frame: the answers to the last frame's requests come first, untimed.
    Took TimedFrame() {
        HttpClient::Instance().WaitUntilIdle();
        return Time([&] {
            driver.Step();
            drawFrame();
        });
    }

    /// The slowest frame from the tap on.
    Took Open(const std::string& button) {
        const std::optional<Vec2> point = FindTapPoint("#" + button, /*mayScroll=*/false);
        if (!point) throw DriverError("There is no button " + button + "\n" + driver.Dump());
        Input::Instance().Queue(InputEvent::PointerDown(*point));
        Took slowest = TimedFrame();
        Input::Instance().Queue(InputEvent::PointerUp(*point));
        for (int i = 0; i < framesAfterTap; ++i) slowest = Slower(slowest, TimedFrame());
        return slowest;
    }

    void Close() {
        driver.Back();
        driver.Wait(1s);
    }

    TempFolder folder;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2030, 6, 15, 3), 9h);
    TestServer server{{.content = Resources::ContentFolder(), .clock = clock}};
    Driver driver{{.seed = 1}, clock};

private:
    std::function<void()> drawFrame;
};

std::vector<std::string> Buttons() {
    std::vector<std::string> names;
    for (const auto panel : EnumValues<GlobalMenuManager::MENU_PANEL_INDEX>()) names.emplace_back(EnumName(panel));
    names.emplace_back("CONFIG");
    return names;
}

void PanelOpening(benchmark::State& state) {
    NullDevice device;
    LateGame game(device);
    const std::vector<std::string> buttons = Buttons();
    for (const std::string& button : buttons) { // loads the pictures
        game.Open(button);
        game.Close();
    }
    std::map<std::string, Took> slowest;
    for (auto _ : state) {
        for (const std::string& button : buttons) {
            slowest[button] = Slower(slowest[button], game.Open(button));
            game.Close();
        }
    }
    Took worst;
    for (const auto& [button, took] : slowest) {
        state.counters[button + "_ms"] = took.cpuMs;
        worst = Slower(worst, took);
    }
    state.counters["slowest_ms"] = worst.cpuMs;
    state.counters["wall_slowest_ms"] = worst.wallMs;
}
BENCHMARK(PanelOpening)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr double megabyte = 1024 * 1024;

/// In megabytes; 0 when the system does not tell.
double StatusFigure(std::string_view name) {
    std::istringstream status(ReadFile("/proc/self/status").value_or(""));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) return std::stod(line.substr(name.size() + 1)) / 1024;
    }
    return 0;
}

/// Budget: 200 MB resident, with every panel's pictures drawn by the software renderer. Run it alone, as the other
/// benchmarks of this program leave their own memory behind.
/// Opens and closes every panel of the menu bar, once an iteration.
void OpenEveryPanel(benchmark::State& state, LateGame& game) {
    for (auto _ : state) {
        for (const std::string& button : Buttons()) {
            game.Open(button);
            game.Close();
        }
    }
}

/// What the process holds now: the pictures' copies, and the libraries' code (the driver's among them) against what
/// was allocated.
void CountMemory(benchmark::State& state, std::size_t textureBytes) {
    state.counters["resident_mb"] = StatusFigure("VmRSS");
    state.counters["peak_mb"] = StatusFigure("VmHWM");
    state.counters["texture_mb"] = static_cast<double>(textureBytes) / megabyte;
    state.counters["file_mb"] = StatusFigure("RssFile");
    state.counters["anonymous_mb"] = StatusFigure("RssAnon");
}

void LateGameResident(benchmark::State& state) {
    SoftwareDevice device;
    LateGame game(device);
    OpenEveryPanel(state, game);
    CountMemory(state, device.TextureBytes());
}
BENCHMARK(LateGameResident)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same in a real window, which needs a display: there the copies of the pictures are the graphics driver's, and a
/// driver that draws without a card keeps them in the process's own memory, beside its own code. Run it alone too.
void LateGameResidentInAWindow(benchmark::State& state) {
    std::unique_ptr<Window> window;
    // The window comes once the game is running, since it keeps the game's camera up to date.
    LateGame game([&window] { window->DrawFrame(); });
    const double withoutWindow = StatusFigure("VmRSS");
    try {
        window = std::make_unique<Window>("Lanterndeep");
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    game.Open(Buttons().front()); // the driver's code and first buffers
    game.Close();
    const double withWindow = StatusFigure("VmRSS");
    OpenEveryPanel(state, game);
    CountMemory(state, window->Device().TextureBytes());
    state.counters["before_window_mb"] = withoutWindow;
    state.counters["first_panel_mb"] = withWindow;
}
BENCHMARK(LateGameResidentInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
