#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class Animator;
namespace utility {
class Wiggler;
}

/// Watches the animator on or below its node, and removes the node when the animation has played through. It also
/// obeys the animation's events, each the name of one of its operations and at most one argument: "Shake",
/// "PlaySe alert", "SetShakeWiggleRange 0.2".
class Animation : public Component {
public:
    bool AUTO_DESTROY = true;

    bool IsAnimationEnd() const { return isAnimationEnd; }
    virtual void DestroyObject() { GetNode().Destroy(); }
    static void PlaySe(std::string_view name);

    void Shake();
    void ShakeStop();
    void SetShakeTotalTime(Seconds length) { shakeTotalTime = length; }
    void SetShakeTotalWiggleCount(int count) { shakeTotalWiggleCount = count; }
    void SetShakeWiggleRange(float range) { shakeWiggleRange = Vec2(range); }

    void SetAnimationIndex(int index);
    void SelfStop() { SetStopped(true); }
    void SelfPlay() { SetStopped(false); }
    bool IsAnimationStop() const { return isAnimationStop; }

    /// These let an animation tell its owner how far it has come.
    void SetCanPlayNextAnimaiton() { isCanPlayNextAnimaiton = true; }
    bool IsCanPlayNextAnimaiton() const { return isCanPlayNextAnimaiton; }
    void SetState(std::string text) { state = std::move(text); }
    const std::string& GetState() const { return state; }

protected:
    void OnStart() override;
    void OnDisable() override;
    /// Begins the animation anew, with the flags cleared.
    void Rewind();

private:
    void LateUpdate() override;
    void Obey(std::string_view event);
    void SetStopped(bool stopped);

    Handle<Animator> animator;
    Handle<utility::Wiggler> wiggler;
    Seconds shakeTotalTime = 0.5s;
    int shakeTotalWiggleCount = 10;
    Vec2 shakeWiggleRange{0.1f, 0.1f};
    bool isAnimationEnd = false;
    bool isAnimationStop = false;
    bool isCanPlayNextAnimaiton = false;
    std::string state;
};

/// The same for an object of the pool: it plays anew whenever it is taken, and goes back when it is over.
class PoolingAnimation final : public Animation {
public:
    void DestroyObject() override;

private:
    void OnEnable() override { Rewind(); }
    void OnDisable() override {}
};
