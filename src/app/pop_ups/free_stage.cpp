/*
 * Reports the stage free when its timer runs, no scene load is pending and no version check is
 * under way.
 */
#include "app/pop_ups/free_stage.h"

#include "app/start/stage_version_checker.h"
#include "battle/clock/stage_timer.h"
#include "engine/scene/world.h"

bool FreeStage::IsDone() const {
    const StageVersionChecker* checker = StageVersionChecker::Existing();
    return !StageTimer::Instance().IsPause() && !World::Instance().IsSceneLoadPending() &&
           !(checker && checker->IsChecking());
}
