/*
 * Keeps the wanted clip, volume and pause state whether or not a device is connected, and passes
 * each change on when one is.
 */
#include "engine/audio/music_source.h"

#include <algorithm>

#include "engine/audio/audio_device.h"

void MusicSource::Play(AudioClipPtr music) {
    clip = std::move(music);
    if (device) device->SetMusic(index, clip);
    Resume();
}

void MusicSource::Pause() {
    paused = true;
    SendState();
}

void MusicSource::Resume() {
    paused = false;
    SendState();
}

void MusicSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    SendState();
}

void MusicSource::Connect(AudioDevice& output, int outputIndex) {
    device = &output;
    index = outputIndex;
    // The state goes first, so that the clip does not start with the device's default volume or
    // unpaused.
    SendState();
    device->SetMusic(index, clip);
}

void MusicSource::SendState() {
    if (device) device->SetMusicState(index, volume, paused);
}
