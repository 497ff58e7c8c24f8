#pragma once

#include "engine/ui/canvas.h"

/// The strip between the playfield and the menu bar: a locked socket per skill frame, which its button covers once a
/// skill is learned. Buttons read their charge time as it starts, so it is made after whatever grants effects.
class SkillBar final : public Canvas {
public:
    SkillBar();

private:
    void OnStart() override;
};
