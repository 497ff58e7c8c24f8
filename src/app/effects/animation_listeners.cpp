/*
 * Turns named animation events into calls. Each listener subscribes to its node's animator when it
 * is created, picks out events by prefix and passes on the rest of the name as the argument.
 */
#include "app/effects/animation_listeners.h"

#include "battle/enemy/enemy_manager.h"
#include "engine/animation/figure.h"
#include "engine/core/number_text.h"

namespace {

/// Calls back with the rest of each event's name that begins so.
void Listen(Component& listener, std::string prefix, std::function<void(std::string)> handler) {
    auto* animator = listener.GetNode().Get<Animator>();
    if (!animator) return;
    // Captures by copy, because the prefix and handler are parameters that end with this call
    // while the connection lives on.
    animator->onEvent.Connect(listener, [=](const std::string& event) {
        if (event.starts_with(prefix)) handler(event.substr(prefix.size()));
    });
}

} // namespace

void GeneralAnimationEventListener::OnCreate() {
    // A length that cannot be read as a number counts as 0 seconds.
    Listen(*this,
           "OnCameraShake:", [this](std::string length) { OnCameraShake(Seconds(ParseFloat(length).value_or(0))); });
}

void GeneralAnimationEventListener::OnCameraShake(Seconds duration) {
    EnemyManager::Instance().ShakeCamera(duration);
}

void SkinChangeListener::OnCreate() {
    Listen(*this, "OnChangeSkin:", [this](std::string skinName) { OnChangeSkin(std::move(skinName)); });
}

void SkinChangeListener::OnChangeSkin(std::string skinName) {
    if (auto* figure = GetNode().Get<Figure>()) figure->SetSkin(std::move(skinName));
}
