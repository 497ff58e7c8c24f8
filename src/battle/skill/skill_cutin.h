#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"

struct SkillMaster;

/// Announces a skill: the cavern darkens, and a slanted band sweeps in under the enemy with the skill's caller and its
/// name. It takes no taps, and destroys itself.
class SkillCutin final : public Canvas {
public:
    explicit SkillCutin(const SkillMaster& skill);

private:
    void OnStart() override { Play(); }
    Routine Play();

    Handle<Widget> backgroundShade;
    Handle<Widget> band;
    Handle<Widget> caller;
    Handle<Widget> caption;
};
