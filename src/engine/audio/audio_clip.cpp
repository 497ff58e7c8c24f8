/*
 * Makes clips whose length is already known.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_reader.h"

AudioClip::AudioClip(std::string name, std::string bytes, Seconds length)
    : name(std::move(name)), bytes(std::move(bytes)), length(length) {}

AudioClipPtr AudioClip::Load(std::string name, std::string bytes) {
    // The reader only views the bytes, so it must be gone before they are moved.
    const Seconds length = VorbisReader(bytes).Length();
    if (length <= 0s) return nullptr;
    return AudioClipPtr(new AudioClip(std::move(name), std::move(bytes), length));
}
