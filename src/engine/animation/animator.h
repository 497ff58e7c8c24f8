#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/signal.h"

/// Plays a rig's animations in game time. The rig's state machine runs on track 0; tracks 1 and 2 are laid over it,
/// for a blink or a moving mouth. It only keeps time: whatever shows it asks for the poses when it needs them.
///
///     animator.SetTrigger("attack");
///     co_await animator.Finished();
class Animator : public Component {
public:
    static constexpr int trackCount = 3;

    struct PlayOptions {
        int track = 0;
        /// As the rig says, when absent.
        std::optional<bool> loop = std::nullopt;
        /// Whether it blends in from what the track was showing.
        bool fade = true;
    };

    /// Done once the animation that was playing has played through, was replaced, or its animator is gone.
    class WaitUntilAnimationFinished final {
    public:
        WaitUntilAnimationFinished(const Animator& animator, int track);
        bool IsDone() const;

    private:
        Handle<const Animator> _animator;
        int track;
        int playCount;
    };

    /// Begins in the rig's first state. Without a rig it does nothing, and is always finished.
    explicit Animator(std::shared_ptr<const Rig> rig);

    /// 0 freezes it.
    float speed = 1;
    /// The int parameter that chooses among a trigger's transitions.
    int index = 0;

    /// An animation passed one of its named events.
    Signal<const std::string&> onEvent;
    /// The animation of that name reached its end; a looping one does so each time round.
    Signal<const std::string&> onComplete;

    /// Takes the trigger's transition at once. False, and forgotten, when it has none from the current state.
    bool SetTrigger(std::string_view trigger);
    /// Empty after `Play` or `Stop` on track 0, until a trigger leads into a state again.
    const std::string& StateName() const { return state; }
    /// Clears the tracks and returns to the first state.
    void Restart();

    bool HasAnimation(std::string_view name) const { return rig->clips.contains(name); }
    /// Plays an animation from its start. False, and nothing changes, when the rig lacks it.
    bool Play(std::string_view name, PlayOptions options);
    bool Play(std::string_view name) { return Play(name, PlayOptions()); }
    void Stop(int track);

    /// How many times the track's animation has played through: 0.5 is half-way, and it goes on past 1.
    float NormalizedTime(int track = 0) const;
    WaitUntilAnimationFinished Finished(int track = 0) const { return {*this, track}; }

    const Rig& GetRig() const { return *rig; }
    /// Turns the rest poses of the rig's targets into those of this moment.
    void Apply(std::vector<Pose>& poses) const;

protected:
    void Update() override;

private:
    struct Playback {
        const Clip* clip = nullptr;
        bool loop = false;
        double time = 0;

        void Apply(std::span<Pose> poses) const;
    };
    struct Track {
        Playback current;
        /// Held still while it fades out.
        std::optional<Playback> previous;
        int playCount = 0;
    };

    void Begin(int track, Playback playback, bool fade);
    void Enter(const std::string& stateName, bool fade);
    void Advance(int track, double seconds);

    std::shared_ptr<const Rig> rig;
    std::array<Track, trackCount> tracks;
    std::string state;
};
