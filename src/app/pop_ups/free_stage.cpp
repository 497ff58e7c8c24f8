#include "app/pop_ups/free_stage.h"

#include "battle/clock/stage_timer.h"
#include "engine/scene/world.h"

bool FreeStage::IsDone() const {
    return !StageTimer::Instance().IsPause() && !World::Instance().IsSceneLoadPending();
}
