#pragma once

#include "engine/audio/audio_clip.h"

class AudioDevice;

/// Loops one piece of music. `Audio` has two, so that one can fade in while the other fades out.
class MusicSource final {
public:
    /// Starts the clip from its beginning at the present volume, in place of any other.
    void Play(AudioClipPtr music);
    /// Also lets go of the clip.
    void Stop() { Play(nullptr); }
    void Pause();
    void Resume();
    /// From 0 to 1.
    void SetVolume(float value);

    /// The clip that is playing or paused, or null.
    const AudioClipPtr& Clip() const { return clip; }
    bool IsPlaying() const { return clip && !paused; }
    float Volume() const { return volume; }

private:
    friend class Audio;

    void Connect(AudioDevice& output, int outputIndex);
    void SendState();

    AudioDevice* device = nullptr;
    int index = 0;
    AudioClipPtr clip;
    float volume = 0;
    bool paused = false;
};
