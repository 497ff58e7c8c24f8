/*
 * Runs a list of timed steps. Append lays them out, Play gives the owner a task, and that task
 * calls Advance, which turns frame time into calls of Seek, the one place where steps are applied.
 * A step can run a callback that stops the timeline, so the code looks at the task's handle again
 * after seeking.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/scene/time.h"

namespace {

constexpr double slack = 1e-6; // frame times that should add up to the length may fall a hair short

class TimelineTask final : public Task {
public:
    explicit TimelineTask(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

private:
    void Step() override { timeline->Advance(); }

    std::shared_ptr<Timeline> timeline;
};

} // namespace

void Timeline::Append(Seconds duration, Ease ease, Begin begin) {
    // Without a join a step starts at the end of the whole timeline, not of the last step: after 3
    // s joined by 1 s, the next starts at 3.
    const double start = std::exchange(joinNext, false) && !steps.empty() ? steps.back().start : length;
    steps.push_back({start, std::max(duration.count(), 0.0), ease, std::move(begin)});
    length = std::max(length, start + steps.back().length);
}

void Timeline::Play(bool playForward) {
    forward = playForward;
    legsPlayed = 0;
    if (owner && playing.IsDone()) playing = owner->Own(std::make_shared<TimelineTask>(shared_from_this()));
}

void Timeline::Advance() {
    double left = realTime ? Time::RealDelta() : Time::Delta();
    while (true) {
        const double room = forward ? length - playhead : playhead;
        if (left < room - slack) return Seek(playhead + (forward ? left : -left), forward);

        Seek(forward ? length : 0, forward);
        if (playing.IsDone()) return; // stopped by one of its own callbacks
        // A negative number of legs is never matched, so it repeats without end. A length of zero
        // must finish here, as its legs would never use up the time left.
        if (++legsPlayed == legs || length == 0) return Finish();
        // With length 1, playhead 0.9 and a frame of 0.3, the next leg gets 0.2.
        left = std::max(left - room, 0.0);
        if (yoyo) {
            forward = !forward;
        } else {
            Seek(forward ? 0 : length, !forward);
        }
        if (left == 0) return;
    }
}

void Timeline::Complete() {
    if (playing.IsDone()) return;
    // An even number of legs left ends opposite to the present one: with two and none played, back
    // at the start.
    const bool turnsAround = yoyo && legs > 0 && (legs - legsPlayed) % 2 == 0;
    const bool endsAhead = forward != turnsAround;
    Seek(endsAhead ? length : 0, endsAhead);
    if (!playing.IsDone()) Finish();
}

void Timeline::Rewind() {
    playing.Stop();
    if (owner) Seek(0, false);
}

void Timeline::Seek(double time, bool ahead) {
    playhead = time;
    const bool wasPlaying = !playing.IsDone();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Going back undoes the last step first. After moves from 0 to 10 and from 10 to 20, the
        // first move then writes last and leaves 0.
        Step& step = steps[ahead ? i : steps.size() - 1 - i];
        // At its own start a step of no length counts as done going ahead but as not begun going
        // back, so the next loop can trigger it again.
        const bool passed = ahead ? time >= step.start + step.length : time > step.start + step.length;
        const double within = step.length > 0 ? std::clamp((time - step.start) / step.length, 0.0, 1.0) : 0;
        const float progress = passed ? 1 : static_cast<float>(within);
        if (std::exchange(step.progress, progress) == progress) continue;

        // Begun once and kept over all loops, so a repeat starts from the same state as the first
        // run.
        if (!step.apply) step.apply = step.begin();
        step.apply(Eased(step.ease, progress));
        if (wasPlaying && playing.IsDone()) return;
    }
}

void Timeline::Finish() {
    // Stopping first lets the callback play the timeline again, and the copy outlives a change of
    // onComplete.
    playing.Stop();
    if (const std::function<void()> callback = onComplete) callback();
}
