/*
 * A tap holds the stage paused, shrinks the box in a short tween, and only then releases both box
 * and pause.
 */
#include "quests/bounty/bounty_box_obj.h"

#include "app/audio/audio_manager.h"
#include "battle/clock/stage_pause.h"
#include "engine/tween/tween.h"

namespace {

constexpr const char* pauseReason = "BOUNTY_BOX";

} // namespace

BountyBoxObj::BountyBoxObj()
    : TapObjBase("bounty_box", "box_special", {.layer = std::string(pressLayer), .keepsUpright = true}) {}

void BountyBoxObj::OnEnable() {
    // Tap leaves the scale at 0.8, so each new use starts by restoring it.
    scale = defaultScale;
    AudioManager::Instance().PlaySe("magic-cure1");
}

void BountyBoxObj::Tap() {
    if (!IsActive()) return;
    StagePause::Hold(pauseReason, StagePause::modal);
    Tween(*this).ScaleTo(0.6f, 0.1s).ScaleTo(0.8f, 0.1s).Call([this] {
        Release();
        StagePause::Release(pauseReason);
    });
}
