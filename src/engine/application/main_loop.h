#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"

class Application;

struct LoopOptions {
    std::string title;
    /// Asked each frame.
    std::function<int()> framesPerSecond = [] { return 60; };
    /// Beside the canvas, when the window is wider or taller than it.
    Color letterbox = Color::Rgb(0);
};

/// Plays in a window, with sound, until it is closed, the process is interrupted or the game asks to quit.
/// Minimising suspends. Throws `std::runtime_error` when there is no display.
void RunInWindow(Application& application, const LoopOptions& options);
