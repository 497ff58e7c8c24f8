#include "app/effects/button_animation.h"

#include "app/audio/audio_manager.h"
#include "engine/ui/button.h"

namespace {

constexpr float downScale = 0.9f;
constexpr float hopHeight = 40;

} // namespace

void ButtonAnimation::OnCreate() {
    auto* button = GetNode().Get<Button>();
    if (!button) return;
    if (buttonType == BUTTON_TYPE::GLOBAL) {
        button->Silent().OnPress([this] { Hop(); });
        return;
    }
    const bool isIcon = buttonType == BUTTON_TYPE::ICON;
    button->OnPress([=, this] { Spring(downScale, isIcon ? 0.2s : 0.4s, Ease::OutBack); });
    button->OnRelease([=, this] { Spring(1, isIcon ? 0.2s : 1.0s, Ease::OutElastic); });
}

void ButtonAnimation::OnDisable() {
    if (buttonType == BUTTON_TYPE::GLOBAL) {
        GetNode().position.y = 0;
    } else {
        GetNode().scale = Vec2(1);
    }
}

void ButtonAnimation::Hop() {
    if (!motion.IsDone()) return;
    AudioManager::Instance().PlaySe("cursor10");
    motion = Tween(*this).MoveBy({0, hopHeight}, 0.15s).Ease(Ease::InSine);
    motion.MoveBy({0, -hopHeight}, 0.2s).Ease(Ease::OutSine);
}

void ButtonAnimation::Spring(float scale, Seconds length, Ease ease) {
    motion.Stop();
    if (IsEnabled()) motion = Tween(*this).ScaleTo(scale, length).Ease(ease);
}
