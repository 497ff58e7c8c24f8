#pragma once

#include <functional>

#include "engine/ui/canvas.h"

/// A "Skip" button in the lower right corner, over an animation. Journeys find it as "#skip".
class SkipCanvas final : public Canvas {
public:
    SkipCanvas();
    static SkipCanvas& InstantiateSkipCanvas() { return Spawn<SkipCanvas>(); }

    std::function<void()> OnSkipped;
};
