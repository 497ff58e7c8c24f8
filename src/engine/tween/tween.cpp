/*
 * Builds a timeline from chained calls and then steers it. Steps on the node come in two kinds:
 * Approach writes absolute values and so overrides what others do to the field, while Displace
 * adds offsets and can share it. Both hold a plain pointer into the node and leave the field alone
 * until the playhead reaches them. Value hands its number to a function instead, and Wait and Call
 * are built on it.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/tween/timeline.h"

namespace {

constexpr Ease usualEase = Ease::OutQuad;
constexpr float pi = std::numbers::pi_v<float>;

template <class T>
T Mix(T from, T to, float t) {
    // Rounding in the formula could miss the goal by a hair, so the end is returned as it is.
    return t == 1 ? to : from + (to - from) * t;
}

Color Mix(Color from, Color to, float t) {
    return t == 1 ? to : Color::Mix(from, to, t);
}

/// A step that takes a field of the node from what it then is to a goal.
template <class T>
void Approach(Timeline& timeline, T Node::*field, T goal, Seconds length) {
    T* value = &(timeline.owner->GetNode().*field);
    timeline.Append(length, usualEase, [value, goal]() -> Timeline::Apply {
        // The start is read when the step is first reached, so a move after another begins where
        // that one ended.
        return [value, goal, from = *value](float t) { *value = Mix(from, goal, t); };
    });
}

/// A step that adds an offset to a field of the node, so that several can act on it at once.
template <class T, class Offset>
void Displace(Timeline& timeline, T Node::*field, Seconds length, Ease ease, Offset offsetAt) {
    T* value = &(timeline.owner->GetNode().*field);
    timeline.Append(length, ease, [value, offsetAt]() -> Timeline::Apply {
        return [value, offsetAt, applied = T(0)](float t) mutable {
            // Adds only the change since the last call: offsets of 4 and then 10 add 4 and then 6,
            // and a return to 0 takes off 10.
            const T offset = offsetAt(t);
            *value += offset - std::exchange(applied, offset);
        };
    });
}

template <class T>
void Punch(Timeline& timeline, T Node::*field, T amount, Seconds length, int swings) {
    // Each swing is half a sine wave, and the factor that falls to 0 brings the field back at the
    // end. With 2 swings the offset is 0.75 of the amount at t = 0.25 and -0.25 of it at t = 0.75.
    Displace(timeline, field, length, Ease::Linear,
             [=](float t) { return amount * (std::sin(t * pi * static_cast<float>(swings)) * (1 - t)); });
}

/// Each jolt heads roughly opposite the last. A fixed pattern, as decoration must not draw on the game's randomness.
Vec2 Jolt(int index) {
    constexpr float goldenAngle = 2.39996f;
    const float angle = static_cast<float>(index) * goldenAngle;
    // The first jolt is none at all, so that a shake starts without a jump. The others have length
    // one, which leaves the size to the strength.
    return index == 0 ? Vec2(0) : Vec2(std::cos(angle), std::sin(angle));
}

} // namespace

Tween::Tween(Behaviour& owner) : timeline(std::make_shared<Timeline>(owner)) {
    // Steps are added after this and must be there by the first Advance, which finishes a timeline
    // of length zero at once.
    timeline->Play(true);
}

Tween& Tween::MoveTo(Vec2 position, Seconds length) {
    Approach(*timeline, &Node::position, position, length);
    return *this;
}

Tween& Tween::MoveBy(Vec2 offset, Seconds length) {
    Displace(*timeline, &Node::position, length, usualEase, [offset](float t) { return offset * t; });
    return *this;
}

Tween& Tween::ScaleTo(Vec2 scale, Seconds length) {
    Approach(*timeline, &Node::scale, scale, length);
    return *this;
}

Tween& Tween::RotateTo(float degrees, Seconds length) {
    Approach(*timeline, &Node::rotation, degrees, length);
    return *this;
}

Tween& Tween::RotateBy(float degrees, Seconds length) {
    Displace(*timeline, &Node::rotation, length, usualEase, [degrees](float t) { return degrees * t; });
    return *this;
}

Tween& Tween::ColorTo(Color color, Seconds length) {
    Approach(*timeline, &Node::color, color, length);
    return *this;
}

Tween& Tween::FadeTo(float alpha, Seconds length) {
    Approach(*timeline, &Node::alpha, alpha, length);
    return *this;
}

Tween& Tween::Value(float from, float to, Seconds length, std::function<void(float)> apply) {
    timeline->Append(length, usualEase, [=]() -> Timeline::Apply { return [=](float t) { apply(Mix(from, to, t)); }; });
    return *this;
}

Tween& Tween::PunchPosition(Vec2 amount, Seconds length, int swings) {
    Punch(*timeline, &Node::position, amount, length, swings);
    return *this;
}

Tween& Tween::PunchScale(float amount, Seconds length, int swings) {
    Punch(*timeline, &Node::scale, Vec2(amount), length, swings);
    return *this;
}

Tween& Tween::PunchRotation(float degrees, Seconds length, int swings) {
    Punch(*timeline, &Node::rotation, degrees, length, swings);
    return *this;
}

Tween& Tween::Shake(Vec2 strength, Seconds length, int joltsPerSecond) {
    // For 0.5 s at 20 a second this is 10. At t = 0.25 the node is then halfway from jolt 2 to
    // jolt 3, at 0.75 of the strength.
    const float jolts = std::max(2.f, static_cast<float>(length.count() * joltsPerSecond));
    Displace(*timeline, &Node::position, length, Ease::Linear, [=](float t) {
        const float at = t * jolts;
        const int index = static_cast<int>(at);
        return strength * Mix(Jolt(index), Jolt(index + 1), at - static_cast<float>(index)) * (1 - t);
    });
    return *this;
}

Tween& Tween::Wait(Seconds length) {
    return Value(0, 0, length, [](float) {});
}

Tween& Tween::Call(std::function<void()> callback) {
    // A step of no length jumps straight to an exact 1, so the comparison holds. Going back gives
    // 0, which calls nothing.
    return Value(0, 1, 0s, [callback = std::move(callback)](float reached) {
        if (reached == 1 && callback) callback();
    });
}

Tween& Tween::Ease(::Ease ease) {
    // Changes the newest step alone, so one must have been added before.
    timeline->SetLastEase(ease);
    return *this;
}

Tween& Tween::With() {
    timeline->joinNext = true;
    return *this;
}

Tween& Tween::Loops(int count) {
    // The count of legs played starts at 1 when compared, so a zero would never be matched and
    // would repeat like a negative number.
    timeline->legs = count == 0 ? 1 : count;
    return *this;
}

Tween& Tween::Yoyo(int legs) {
    timeline->yoyo = true;
    // Each direction is a leg of its own: two go there and back.
    return Loops(legs);
}

Tween& Tween::InRealTime() {
    timeline->realTime = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Called at the end of the last leg or by Complete, not by Stop or Rewind.
    timeline->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::PlayForward() {
    // From here on a tween without a timeline is allowed and counts as done; the methods that add
    // or set something need one.
    if (timeline) timeline->Play(true);
    return *this;
}

Tween& Tween::PlayBackward() {
    if (timeline) timeline->Play(false);
    return *this;
}

void Tween::Stop() {
    // The playhead and the node stay as they are, so playing again goes on from there.
    if (timeline) timeline->playing.Stop();
}

void Tween::Complete() {
    // A callback may assign another tween to this one.
    if (const std::shared_ptr<Timeline> held = timeline) held->Complete();
}

void Tween::Rewind() {
    if (timeline) timeline->Rewind();
}

bool Tween::IsDone() const {
    return !timeline || timeline->playing.IsDone();
}
