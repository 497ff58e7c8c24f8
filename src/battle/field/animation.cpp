/*
 * Turns an animation's events into calls on this component and removes the node when the playback
 * is through. OnStart finds the animator and connects Obey to its events, while LateUpdate polls
 * the playing time and raises the end flag once. Removal goes through the virtual DestroyObject,
 * so the same code destroys a plain node or hands a pooled one back.
 */
#include "battle/field/animation.h"

#include <cstdlib>

#include "app/audio/audio_manager.h"
#include "battle/field/object_pool.h"
#include "battle/field/wiggler.h"
#include "engine/animation/animator.h"

void Animation::PlaySe(std::string_view name) {
    AudioManager::Instance().PlaySe(name);
}

void Animation::Shake() {
    // The wiggler is attached at the first shake and reused later. The settings are handed over
    // here, so events that change them belong before "Shake".
    if (!wiggler) wiggler = GetNode().Attach<utility::Wiggler>();
    wiggler->Initialize(shakeTotalTime, shakeTotalWiggleCount, shakeWiggleRange);
}

void Animation::ShakeStop() {
    if (wiggler) wiggler->Initialize(0s, 0, {0, 0});
}

void Animation::SetAnimationIndex(int index) {
    if (Animator* found = GetNode().GetInChildren<Animator>()) found->index = index;
}

void Animation::SetStopped(bool stopped) {
    isAnimationStop = stopped;
    if (Animator* found = GetNode().GetInChildren<Animator>()) found->speed = stopped ? 0 : 1;
}

void Animation::OnStart() {
    animator = GetNode().GetInChildren<Animator>();
    if (animator) animator->onEvent.Connect(*this, [this](const std::string& event) { Obey(event); });
}

void Animation::OnDisable() {
    // A node that is switched off halfway is removed as well, not kept idle.
    if (AUTO_DESTROY) DestroyObject();
}

void Animation::Rewind() {
    isAnimationEnd = isCanPlayNextAnimaiton = false;
    SetStopped(false);
    // The handle is empty until OnStart has run; a Rewind before that only clears the flags and
    // sets the speed.
    if (animator) animator->Restart();
}

void Animation::LateUpdate() {
    if (isAnimationEnd || !animator || animator->NormalizedTime() < 1) return;
    // Set before the removal, so that later frames return early and DestroyObject is not called
    // again from here.
    isAnimationEnd = true;
    if (AUTO_DESTROY) DestroyObject();
}

void Animation::Obey(std::string_view event) {
    const std::size_t space = event.find(' ');
    const std::string_view operation = event.substr(0, space);
    // Without a space the argument must be set to empty by hand: npos + 1 wraps to 0, and "Shake"
    // would become its own argument.
    const std::string argument(space == std::string_view::npos ? "" : event.substr(space + 1));
    // Text that is no number gives 0, so parsing "PlaySe alert" here does no harm.
    const float number = std::strtof(argument.c_str(), nullptr);

    if (operation == "PlaySe") PlaySe(argument);
    if (operation == "Shake") Shake();
    if (operation == "ShakeStop") ShakeStop();
    if (operation == "SetShakeTotalTime") SetShakeTotalTime(Seconds(number));
    if (operation == "SetShakeTotalWiggleCount") SetShakeTotalWiggleCount(static_cast<int>(number));
    if (operation == "SetShakeWiggleRange") SetShakeWiggleRange(number);
    if (operation == "SetAnimationIndex") SetAnimationIndex(static_cast<int>(number));
    if (operation == "SelfStop") SelfStop();
    if (operation == "SelfPlay") SelfPlay();
    if (operation == "SetCanPlayNextAnimaiton") SetCanPlayNextAnimaiton();
    if (operation == "SetState") SetState(argument);
    if (operation == "DestroyObject") DestroyObject();
}

// The release switches the node off, and the empty OnDisable of this class keeps that from asking
// for a second removal.
void PoolingAnimation::DestroyObject() {
    ObjectPool::Instance().ReleaseGameObject(GetNode());
}
