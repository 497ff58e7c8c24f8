/*
 * Wraps one countdown of the shared stage timer, which keeps the time left under this object's
 * name, while the running flag is kept here.
 */
#include "battle/stage/stage_countdown.h"

#include "battle/clock/stage_timer.h"
#include "foundation/save/global_save_data_manager.h"

std::string StageCountdown::GetStageRemainSecSaveKey(int dungeonId) {
    return GlobalSaveDataManager::DungeonKey("STAGE_REMAIN_SEC_SAVE_KEY", dungeonId);
}

void StageCountdown::Start(float seconds) {
    StageTimer::Instance().SetRamainSec(name, seconds, true);
    running = true;
}

float StageCountdown::Remaining() const {
    return StageTimer::Instance().GetRemainSecWithoutProgress(name);
}

void StageCountdown::Advance() {
    StageTimer::Instance().ForceProgressAndGetRemainSec(name);
}

void StageCountdown::Charge(Seconds away) {
    // With 30 seconds left, 12 away leave 18, and 40 away leave 0 rather than -10.
    const float left = away < 0s ? 0 : Remaining() - static_cast<float>(away.count());
    StageTimer::Instance().SetRamainSec(name, std::max(left, 0.f), true);
}

void StageCountdown::RunOut() {
    // The running flag stays set, so the owner's next update still notices the time-up.
    StageTimer::Instance().SetRamainSec(name, 0, true);
}
