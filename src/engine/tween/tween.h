#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/seconds.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

class Behaviour;
class Timeline;

/// Changes a node over time. Steps follow one another unless joined by `With`; each starts from wherever the node
/// then is, and eases out (`OutQuad`) unless told otherwise. A tween plays from the next frame on, ends when its
/// owner is disabled or destroyed, and can be awaited. Keep it only to stop or reverse it.
///
///     Tween(coin).MoveBy({0, 100}, 0.5s).Ease(Ease::OutBack).With().FadeTo(0, 0.5s).Call([this] { Collect(); });
class Tween final {
public:
    static constexpr int forever = -1;

    /// An empty tween, which counts as done.
    Tween() = default;
    /// Owned by that node or component, and acting on its node.
    explicit Tween(Behaviour& owner);
    template <class T>
    explicit Tween(const Handle<T>& owner) : Tween(*owner) {}

    Tween& MoveTo(Vec2 position, Seconds length);
    Tween& MoveBy(Vec2 offset, Seconds length);
    Tween& ScaleTo(Vec2 scale, Seconds length);
    Tween& ScaleTo(float scale, Seconds length) { return ScaleTo(Vec2(scale), length); }
    Tween& RotateTo(float degrees, Seconds length);
    Tween& RotateBy(float degrees, Seconds length);
    Tween& ColorTo(Color color, Seconds length);
    Tween& FadeTo(float alpha, Seconds length);
    /// Hands each value on the way to `apply`, which should touch only the owner and what it owns.
    Tween& Value(float from, float to, Seconds length, std::function<void(float)> apply);

    /// A push that swings back and forth and dies away, leaving the node as it was.
    Tween& PunchPosition(Vec2 amount, Seconds length, int swings = 4);
    Tween& PunchScale(float amount, Seconds length, int swings = 2);
    Tween& PunchRotation(float degrees, Seconds length, int swings = 4);
    /// Jolts in ever-changing directions that die away, leaving the node where it was.
    Tween& Shake(Vec2 strength, Seconds length, int joltsPerSecond = 30);

    Tween& Wait(Seconds length);
    /// Calls back on reaching this point, when playing forward.
    Tween& Call(std::function<void()> callback);

    /// Shapes the step before it.
    Tween& Ease(::Ease ease);
    /// Makes the next step start together with the one before.
    Tween& With();

    /// Plays the whole so many times, each from the start.
    Tween& Loops(int count = forever);
    /// Plays the whole forward and backward in turn, so many legs in all.
    Tween& Yoyo(int legs = forever);
    /// Keeps going while game time stands still.
    Tween& InRealTime();
    /// Calls back whenever the tween comes to its end, but not when it is stopped.
    Tween& OnComplete(std::function<void()> callback);

    /// Each goes on from the present point, even after the tween has ended or was stopped.
    Tween& PlayForward();
    Tween& PlayBackward();
    /// Leaves the node as it now is.
    void Stop();
    /// Jumps to the end at once, calling back on the way.
    void Complete();
    /// Stops, and puts the node back as it was at the start.
    void Rewind();
    bool IsDone() const;

private:
    std::shared_ptr<Timeline> timeline;
};
