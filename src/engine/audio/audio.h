#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/music_source.h"
#include "engine/core/date_time.h"

/// Everything that can be heard: two music sources, sound effects and voices. Volumes run from 0 to 1, and playing a
/// null clip does nothing.
///
/// What is playing is worked out here from the clock and the clips' lengths, and a device only follows, so the game
/// behaves the same with and without one.
class Audio final {
public:
    /// A request for a sound effect or a voice.
    struct Played {
        std::string name;
        float volume;

        bool operator==(const Played&) const = default;
    };

    Audio();
    ~Audio();
    static Audio& Instance();

    /// Connects the machine's sound output. Until then, and when there is none (false), everything plays in silence.
    bool Open();
    /// Holds the music while the application is suspended; sounds ring out.
    void SetSuspended(bool suspended);

    /// Source 0 or 1. Both start at volume 0.
    MusicSource& Music(int index) { return AudioSources.at(index); }

    /// Plays over whatever else is heard. A flood of one clip is thinned out, and never crowds out other clips.
    void PlayEffect(const AudioClipPtr& clip, float volume);
    /// A stoppable voice replaces the last stoppable one; any other plays over it.
    void PlayVoice(const AudioClipPtr& clip, float volume, bool stoppable);
    /// Silences all voices.
    void StopVoice();
    bool IsVoicePlaying() const;

    /// The names of the effects and voices that are sounding now.
    std::vector<std::string> Sounding() const;
    /// The latest requests since the last call, oldest first, those that were thinned out included.
    std::vector<Played> TakePlayed();

private:
    enum class Role { Effect, Voice, StoppableVoice };

    struct Channel {
        AudioClipPtr clip;
        Role role = Role::Effect;
        DateTime start;

        bool IsSounding(DateTime now) const;
    };

    void Play(const AudioClipPtr& clip, float volume, Role role);
    Channel* ChooseChannel(const AudioClipPtr& clip, Role role, DateTime now);
    int IndexOf(const Channel& channel) const;

    std::unique_ptr<AudioDevice> device;
    /// The two that music cross-fades between.
    std::array<MusicSource, 2> AudioSources;
    std::vector<Channel> channels;
    std::deque<Played> played;
};
