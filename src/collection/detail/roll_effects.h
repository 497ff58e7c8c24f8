#pragma once

#include "engine/ui/widget.h"

/// The suspense before a level-up's outcome. Light gathers while a needle swings over a bar whose green part is the
/// chance, slows down, and comes to rest on the number that was rolled. Then it removes itself.
class RollCharge final : public Widget {
public:
    /// Both are percents.
    RollCharge(int chance, int rolled);

private:
    void OnCreate() override { Play(); }
    Routine Play();
    void PointAt(float percent);

    int chance;
    int rolled;
    Handle<Widget> needle;
};

/// Each plays in the middle of that widget and then removes itself.
void PlayRollSuccess(Widget& place, bool wasCertain);
void PlayRollFailure(Widget& place, int bonusGained);
