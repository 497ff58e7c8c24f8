#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"

class MusicStream;
struct Mix_Chunk;

/// The loudspeaker: it does as `Audio` says and decides nothing. Short sounds are decoded when first played and go to
/// the mixer's channels. The mixer has only one music channel, so both music sources are streamed through its hook.
class AudioDevice final {
public:
    static constexpr int musicCount = 2;
    static constexpr int channelCount = 32;

    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// Starts the clip from its beginning; null stops the music.
    void SetMusic(int index, AudioClipPtr clip);
    void SetMusicState(int index, float volume, bool paused);

    void Play(int channel, const AudioClipPtr& clip, float volume);
    void Stop(int channel);

    void SetSuspended(bool suspended);

private:
    struct Music {
        std::unique_ptr<MusicStream> stream;
        float volume = 0;
        bool paused = false;
    };

    AudioDevice();
    void MixMusic(std::span<float> stereo);

    std::map<AudioClipPtr, Mix_Chunk*> decoded;
    Limiter limiter;

    std::mutex mutex; ///< Guards the members below, which the mixer's thread reads.
    std::array<Music, musicCount> music;
    bool suspended = false;
};
