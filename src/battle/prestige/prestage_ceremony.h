#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"
#include "foundation/layers.h"

/// What a prestige looks like: the cavern goes dark, its light gathers into a rising emblem, and that flares until
/// all is white. It stays so, and swallows taps, until the scene ends.
class PrestageCeremony final : public Canvas {
public:
    static constexpr Seconds length = 5s;
    static constexpr Sorting drawnAt{layers::popup_ui};

    PrestageCeremony();

private:
    void OnStart() override { Play(); }
    Routine Play();

    Handle<Widget> night;
    Handle<Widget> emblem;
    Handle<Widget> rays;
    Handle<Widget> dawn;
};
