#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

/// The wheel itself: slots clockwise from the top, a light that lies on one of them, a needle that follows the light,
/// and a rim of lamps that flicker as it moves.
class RouletteWheel final : public Widget {
public:
    static constexpr int slotCount = 8;

    RouletteWheel();

    void SetFace(int slotIndex, Widget& face);
    /// Moves the light, always clockwise.
    void Highlight(int slotIndex);
    void ShowLight(bool shown);
    /// Lets the slot stand out from the rest, in a burst of stars.
    void Celebrate(int slotIndex);

private:
    Routine FlickerLamps();
    void SwapLamps();

    Handle<Widget> light;
    Handle<Widget> needle;
    Handle<Widget> lamps;
    std::vector<Handle<Widget>> slots;
    Tween needleSwing;
    int stepsTurned = 0;
};
