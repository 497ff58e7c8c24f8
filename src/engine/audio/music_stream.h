#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"

/// Loops a clip without a gap, decoding only as much as is asked for: music starts at once and takes no memory.
class MusicStream final {
public:
    MusicStream(AudioClipPtr clip, int outputRate);
    ~MusicStream();

    /// Adds the next samples to interleaved stereo. The volume glides there from the last call's, to avoid clicks.
    void MixInto(std::span<float> stereo, float volume);
    /// Whether the last call ended at volume 0.
    bool IsSilent() const { return lastVolume == 0; }

private:
    struct Resampler;

    bool DecodeMore();

    AudioClipPtr clip;
    VorbisReader reader;
    std::unique_ptr<Resampler> resampler;
    float lastVolume = 0;
};
