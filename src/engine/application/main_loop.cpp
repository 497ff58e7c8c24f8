/*
 * Runs the game in a window: it polls for requests, steps the application, draws, and sleeps until
 * the next frame is due. Requests to suspend, resume or quit go through `Obey`, and the loop acts
 * on the state that they leave in the world.
 */
#include "engine/application/main_loop.h"

#include <thread>

#include "engine/application/application.h"
#include "engine/audio/audio.h"
#include "engine/input/event_pump.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Seconds suspendedNap = 0.1s;

void Obey(Application& application, WindowRequest request) {
    switch (request) {
    case WindowRequest::Suspend: return application.Suspend();
    case WindowRequest::Resume: return application.Resume();
    case WindowRequest::Quit: return World::Instance().RequestQuit(); // SIGINT and SIGTERM arrive as this too
    }
}

} // namespace

void RunInWindow(Application& application, const LoopOptions& options) {
    Window window(options.title);
    EventPump pump(window);
    Audio::Instance().Open();
    const World& world = World::Instance();

    Stopwatch::time_point lastFrame = Stopwatch::now();
    while (!world.IsQuitRequested()) {
        for (const WindowRequest request : pump.Poll()) Obey(application, request);
        if (world.IsSuspended()) {
            // Polling goes on about ten times a second, or the request to resume would not be
            // noticed.
            std::this_thread::sleep_for(suspendedNap);
            lastFrame = Stopwatch::now(); // the time away is no part of the next frame
            continue;
        }

        const Stopwatch::time_point now = Stopwatch::now();
        application.Step(now - std::exchange(lastFrame, now));
        window.DrawFrame(options.letterbox);
        // Counted from the start of the frame, so the work is part of it: at 50 frames a second, 5
        // ms of work leave 15 ms of sleep.
        std::this_thread::sleep_until(now + 1.0s / options.framesPerSecond());
    }
}
