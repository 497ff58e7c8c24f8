/*
 * Spreads one named reason over the stage clock and the input kinds that a scope picks. Since they
 * all store it under the same name, Release needs only that name and not the scope.
 */
#include "battle/clock/stage_pause.h"

#include "battle/clock/stage_state_manager.h"
#include "battle/clock/stage_timer.h"

// Holds under one name add up: panel and then modal also blocks the menu bar, and modal followed
// by panel does not free it again.
void StagePause::Hold(const std::string& reason, Scope scope) {
    using enum StageStateManager::TYPE;
    if (scope.clock) StageTimer::Instance().Pause(reason);
    StageStateManager& state = StageStateManager::Instance();
    state.SetDisableFlag(STAGE_OBJ_TAP, reason);
    state.SetDisableFlag(STAGE_UI_TAP, reason);
    if (scope.globalMenu) state.SetDisableFlag(GLOBAL_MENU_TAP, reason);
    if (scope.ballPops) state.SetDisableFlag(STAGE_OBJ_POP, reason);
}

void StagePause::Release(const std::string& reason) {
    // Owners also let go as their scene ends, when no manager should be made anew.
    if (StageTimer* timer = StageTimer::Existing()) timer->Resume(reason);
    if (StageStateManager* state = StageStateManager::Existing()) state->ClearDisableFlags(reason);
}
