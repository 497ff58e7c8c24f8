#pragma once

#include "engine/core/registry.h"
#include "engine/core/seconds.h"

/// One run of the program: it owns the registry and steps the frames. Stepping needs no window; `RunInWindow` adds one,
/// and the test driver does without. Its destruction is the orderly quit.
class Application final {
public:
    Application();
    ~Application();

    /// Everything in a frame but the drawing.
    void Step(Seconds elapsed);

    /// Goes to the background and comes back. No frame is stepped in between.
    void Suspend();
    void Resume();

private:
    Registry registry;
};
