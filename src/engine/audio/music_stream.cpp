/*
 * Turns a Vorbis clip into endless samples at the output's rate. MixInto drains the resampler, and
 * DecodeMore refills it from the reader whenever it runs dry.
 */
#include "engine/audio/music_stream.h"

#include <array>
#include <cmath>

#include <SDL2/SDL_audio.h>

namespace {

using Block = std::array<float, 2048>;

} // namespace

struct MusicStream::Resampler {
    Resampler(int from, int to) : stream(SDL_NewAudioStream(AUDIO_F32SYS, 2, from, AUDIO_F32SYS, 2, to)) {}
    ~Resampler() { SDL_FreeAudioStream(stream); }

    SDL_AudioStream* stream;
};

// The order of the members matters: the reader views the clip's bytes, and the resampler needs the
// reader's rate.
MusicStream::MusicStream(AudioClipPtr music, int outputRate)
    : clip(std::move(music)),
      reader(clip->Bytes()),
      resampler(std::make_unique<Resampler>(reader.SampleRate(), outputRate)) {}

MusicStream::~MusicStream() = default;

void MusicStream::MixInto(std::span<float> stereo, float volume) {
    Block block;
    for (std::size_t done = 0; done < stereo.size();) {
        const std::size_t wanted = std::min(block.size(), stereo.size() - done);
        const int bytes = SDL_AudioStreamGet(resampler->stream, block.data(), static_cast<int>(wanted * sizeof(float)));
        // An empty resampler is no error: it is fed and asked again, until nothing more can be
        // decoded.
        if (bytes < 0 || (bytes == 0 && !DecodeMore())) break;
        for (const float sample : std::span(block).first(bytes / sizeof(float))) {
            // When 2048 samples glide from 0 to 1, sample 512 is scaled by 0.25.
            stereo[done] += sample * std::lerp(lastVolume, volume, static_cast<float>(done) / stereo.size());
            ++done;
        }
    }
    lastVolume = volume;
}

bool MusicStream::DecodeMore() {
    Block block;
    std::size_t count = reader.Read(block);
    // Nothing read means the end, so start over; a second empty read gives up instead of looping
    // forever.
    if (count == 0) {
        reader.Rewind();
        count = reader.Read(block);
    }
    const int bytes = static_cast<int>(count * sizeof(float));
    return count > 0 && SDL_AudioStreamPut(resampler->stream, block.data(), bytes) == 0;
}
