/*
 * Opens SDL_mixer's output and feeds it from two sides. Short sounds are decoded whole and handed
 * to numbered mixer channels, while music is pulled through a hook that runs on the mixer's
 * thread. The limiter then works on the finished mix. The music slots and the suspended flag are
 * shared with that thread and are touched only under the mutex.
 */
#include "engine/audio/audio_device.h"

#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/music_stream.h"

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;

std::span<float> Samples(Uint8* bytes, int size) {
    return {reinterpret_cast<float*>(bytes), size / sizeof(float)};
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Floats let the channels add up beyond full scale, for the limiter to bring back.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        // Undoes the initialisation above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::AudioDevice() {
    Mix_AllocateChannels(channelCount);
    Mix_HookMusic(
        [](void* self, Uint8* bytes, int size) { static_cast<AudioDevice*>(self)->MixMusic(Samples(bytes, size)); },
        this);
    Mix_SetPostMix([](void* self, Uint8* bytes, int size) { static_cast<Limiter*>(self)->Apply(Samples(bytes, size)); },
                   &limiter);
}

AudioDevice::~AudioDevice() {
    // The hooks hold pointers into this object, so they go first; the chunks must be freed while
    // the mixer is still open.
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [clip, chunk] : decoded) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetMusic(int index, AudioClipPtr clip) {
    // The new stream is built before the lock is taken and the old one is destroyed after it is
    // released, so neither holds up the mixer's thread.
    auto stream = clip ? std::make_unique<MusicStream>(std::move(clip), sampleRate) : nullptr;
    const std::lock_guard lock(mutex);
    music[index].stream.swap(stream);
}

void AudioDevice::SetMusicState(int index, float volume, bool paused) {
    const std::lock_guard lock(mutex);
    music[index].volume = volume;
    music[index].paused = paused;
}

void AudioDevice::Play(int channel, const AudioClipPtr& clip, float volume) {
    // A clip that fails to decode keeps its null entry, so it is not tried again.
    const auto [entry, isNew] = decoded.try_emplace(clip);
    Mix_Chunk*& chunk = entry->second;
    if (isNew) {
        const std::string& bytes = clip->Bytes();
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    }
    if (!chunk) return;
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

void AudioDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
}

void AudioDevice::SetSuspended(bool value) {
    const std::lock_guard lock(mutex);
    suspended = value;
}

void AudioDevice::MixMusic(std::span<float> stereo) {
    const std::lock_guard lock(mutex);
    for (auto& [stream, volume, paused] : music) {
        if (!stream) continue;
        if (!paused && !suspended) {
            stream->MixInto(stereo, volume);
        } else if (!stream->IsSilent()) {
            // One more block glides down to 0; from then on the stream is skipped and keeps its
            // place.
            stream->MixInto(stereo, 0);
        }
    }
}
