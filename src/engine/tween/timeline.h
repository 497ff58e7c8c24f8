#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

/// The machinery behind `Tween`: steps laid out in time, and a playhead that moves over them in either direction.
class Timeline final : public std::enable_shared_from_this<Timeline> {
public:
    /// Sets whatever a step changes to its state at that (eased) progress.
    using Apply = std::function<void(float)>;
    /// Runs when a step is first reached, so that it can note where it starts from.
    using Begin = std::function<Apply()>;

    explicit Timeline(Behaviour& owner) : owner(owner) {}

    void Append(Seconds duration, Ease ease, Begin begin);
    void SetLastEase(Ease ease) { steps.back().ease = ease; }

    void Play(bool playForward);
    void Advance();
    void Complete();
    void Rewind();

    Handle<Behaviour> owner;
    TaskHandle playing;
    std::function<void()> onComplete;
    int legs = 1;
    bool yoyo = false;
    bool realTime = false;
    bool joinNext = false;

private:
    struct Step {
        double start;
        double length;
        Ease ease;
        Begin begin;
        Apply apply;
        float progress = 0;
    };

    void Seek(double time, bool ahead);
    void Finish();

    std::vector<Step> steps;
    double length = 0;
    double playhead = 0;
    int legsPlayed = 0;
    bool forward = true;
};
