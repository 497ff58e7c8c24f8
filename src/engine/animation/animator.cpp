/*
 * Plays a rig's clips on several tracks and blends them into poses. `Begin` is where a track's
 * playback is replaced; it raises the play count, by which `Advance` and the waiter notice the
 * change. Track 0 also carries the named state, which triggers and finished clips move onward. A
 * direct `Play` on track 0 clears that state until another is entered.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace {

constexpr double fadeSeconds = 0.08;

Pose Mix(const Pose& from, const Pose& to, float t) {
    // Brings the turn into the range of -180 to 180 degrees. From 350 to 10 the difference of -340
    // becomes 20, so the halfway point is 360 and not 180.
    const float shortestTurn = std::remainder(to.rotate - from.rotate, 360.f);
    return {glm::mix(from.move, to.move, t), from.rotate + shortestTurn * t, glm::mix(from.scale, to.scale, t),
            glm::mix(from.alpha, to.alpha, t)};
}

} // namespace

Animator::WaitUntilAnimationFinished::WaitUntilAnimationFinished(const Animator& animator, int track)
    : _animator(animator), track(track), playCount(animator.tracks.at(track).playCount) {}

bool Animator::WaitUntilAnimationFinished::IsDone() const {
    // Done when the animator is gone, when the track was started anew or stopped, or when the clip
    // has run its length. A looping clip counts as done after its first round.
    return !_animator || _animator->tracks[track].playCount != playCount || _animator->NormalizedTime(track) >= 1;
}

Animator::Animator(std::shared_ptr<const Rig> rig) : rig(rig ? std::move(rig) : std::make_shared<const Rig>()) {
    Restart();
}

// The first match wins, so the order of the rig's transitions matters. An empty `from` fits any
// state, and a transition without an index fits any index.
bool Animator::SetTrigger(std::string_view trigger) {
    for (const Rig::Transition& transition : rig->transitions) {
        const bool leadsFromHere = transition.from.empty() || std::ranges::count(transition.from, state) > 0;
        if (transition.trigger == trigger && leadsFromHere && transition.index.value_or(index) == index) {
            Enter(transition.to, true);
            return true;
        }
    }
    return false;
}

void Animator::Restart() {
    for (int track = 0; track < trackCount; ++track) Stop(track);
    if (!rig->start.empty()) Enter(rig->start, false);
}

bool Animator::Play(std::string_view name, PlayOptions options) {
    const auto found = rig->clips.find(name);
    if (found == rig->clips.end()) return false;
    // The playback points into the rig's own map, which stays alive because the animator shares
    // ownership of the rig.
    Begin(options.track, {&found->second, options.loop.value_or(found->second.loop)}, options.fade);
    return true;
}

void Animator::Stop(int track) {
    // Must not fade: a track without a clip does not advance, so the fade would stand still on the
    // old pose.
    Begin(track, {}, false);
}

// Time is not wrapped for loops: 2.5 seconds into a loop of 1 second gives 2.5. An empty track
// gives 1, as if finished.
float Animator::NormalizedTime(int track) const {
    const Playback& playback = tracks.at(track).current;
    return playback.clip ? static_cast<float>(playback.time / playback.clip->length) : 1;
}

void Animator::Apply(std::vector<Pose>& poses) const {
    for (const Track& track : tracks) {
        if (!track.previous || track.current.time >= fadeSeconds) {
            track.current.Apply(poses);
            continue;
        }
        // Old and new clip both start from what the lower tracks left, and are then mixed. At 0.04
        // of the 0.08 seconds, each has half the weight.
        std::vector<Pose> before = poses;
        track.previous->Apply(before);
        track.current.Apply(poses);
        const auto progress = static_cast<float>(track.current.time / fadeSeconds);
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Mix(before[i], poses[i], progress);
    }
}

void Animator::Update() {
    for (int track = 0; track < trackCount; ++track) Advance(track, Time::Delta() * speed);
}

void Animator::Playback::Apply(std::span<Pose> poses) const {
    if (clip) clip->Apply(static_cast<float>(loop ? std::fmod(time, clip->length) : time), poses);
}

void Animator::Begin(int track, Playback playback, bool fade) {
    Track& playing = tracks.at(track);
    // An animation that is replaced before its first step was never seen, and fading from it would show it.
    const bool seen = !playing.current.clip || playing.current.time > 0;
    // When the replaced animation was not seen, `previous` keeps the one before it, so the fade
    // starts from what was last shown.
    if (seen) playing.previous = playing.current;
    if (!fade) playing.previous.reset();
    playing.current = playback;
    ++playing.playCount;
    if (track == 0) state.clear();
}

void Animator::Enter(const std::string& stateName, bool fade) {
    Play(rig->states.at(stateName).clip, {.fade = fade});
    // Has to follow `Play`, since `Begin` clears the state on track 0.
    state = stateName;
}

void Animator::Advance(int track, double seconds) {
    // A copy, so `time` remains the moment before this step and `clip` remains this clip even if a
    // listener replaces the playback.
    const auto [clip, loop, time] = tracks[track].current;
    if (!clip || seconds <= 0) return;
    tracks[track].current.time += seconds;

    const double from = loop ? std::fmod(time, clip->length) : time;
    // The start counts and the end does not, so an event on the border between two steps fires
    // once, in the later one.
    const auto passed = [from, to = from + seconds](double moment) { return from <= moment && moment < to; };
    // A listener may play something else, which ends this animation there and then.
    const auto replaced = [&, playCount = tracks[track].playCount] { return tracks[track].playCount != playCount; };

    for (const Clip::Event& event : clip->events) {
        // The second test catches events just past the seam of a loop. With a length of 1 and a
        // step from 0.95 to 1.05, an event at 0.02 is tested as 1.02 and fires.
        if (passed(event.time) || (loop && passed(double{event.time} + clip->length))) onEvent.Emit(event.name);
        if (replaced()) return;
    }
    // Passes only on the step that crosses the end, so a clip that does not loop completes once,
    // and a loop once each round.
    if (from >= clip->length || from + seconds < clip->length) return;
    onComplete.Emit(clip->name);
    if (track != 0 || state.empty() || replaced()) return;
    if (const std::string& next = rig->states.at(state).next; !next.empty()) Enter(next, true);
}
