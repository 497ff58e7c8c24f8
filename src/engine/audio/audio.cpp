/*
 * Decides which channel a clip is played on and keeps a record of what is sounding. The record
 * rests on the clock and the clips' lengths and not on the device, so it also works when no device
 * is open. `Play` is the common path for effects and voices: it notes the request, chooses a
 * channel, marks it as taken and then tells the device, if there is one.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/registry.h"

namespace {

/// Copies of a clip that start closer together than this are heard as one that is too loud.
constexpr Seconds shortestRepeat = 30ms;
constexpr std::size_t mostCopies = 4;
constexpr std::size_t mostRemembered = 1000;

} // namespace

Audio::Audio() : channels(AudioDevice::channelCount) {}

Audio::~Audio() = default;

Audio& Audio::Instance() {
    return Shared<Audio>();
}

bool Audio::Open() {
    // A second call changes nothing once a device is open; after a failure it tries again.
    if (device) return true;
    device = AudioDevice::Open();
    if (!device) return false;
    for (int index = 0; index < AudioDevice::musicCount; ++index) AudioSources.at(index).Connect(*device, index);
    return true;
}

void Audio::SetSuspended(bool suspended) {
    if (device) device->SetSuspended(suspended);
}

void Audio::PlayEffect(const AudioClipPtr& clip, float volume) {
    Play(clip, volume, Role::Effect);
}

void Audio::PlayVoice(const AudioClipPtr& clip, float volume, bool stoppable) {
    Play(clip, volume, stoppable ? Role::StoppableVoice : Role::Voice);
}

void Audio::StopVoice() {
    for (Channel& channel : channels) {
        if (channel.role == Role::Effect) continue;
        channel = {};
        if (device) device->Stop(IndexOf(channel));
    }
}

bool Audio::IsVoicePlaying() const {
    const DateTime now = Clock::Instance().UtcNow();
    return std::ranges::any_of(
        channels, [&](const Channel& channel) { return channel.role != Role::Effect && channel.IsSounding(now); });
}

std::vector<std::string> Audio::Sounding() const {
    const DateTime now = Clock::Instance().UtcNow();
    std::vector<std::string> names;
    for (const Channel& channel : channels) {
        if (channel.IsSounding(now)) names.push_back(channel.clip->Name());
    }
    return names;
}

std::vector<Audio::Played> Audio::TakePlayed() {
    std::vector<Played> taken(played.begin(), played.end());
    played.clear();
    return taken;
}

bool Audio::Channel::IsSounding(DateTime now) const {
    // A start in the future means that the device's clock was turned back.
    return clip && start <= now && now - start < clip->Length();
}

void Audio::Play(const AudioClipPtr& clip, float volume, Role role) {
    if (!clip) return;
    if (played.size() == mostRemembered) played.pop_front();
    // Noted before a channel is chosen, so requests that are then dropped as repeats are listed
    // too, with the volume as it was asked for.
    played.push_back({clip->Name(), volume});

    const DateTime now = Clock::Instance().UtcNow();
    Channel* channel = ChooseChannel(clip, role, now);
    if (!channel) return;
    *channel = {clip, role, now};
    if (device) device->Play(IndexOf(*channel), clip, std::clamp(volume, 0.0f, 1.0f));
}

/// The first channel is kept for the stoppable voice. Null when the clip has only just been started.
Audio::Channel* Audio::ChooseChannel(const AudioClipPtr& clip, Role role, DateTime now) {
    // A new stoppable voice thus replaces the one before it, and the search below leaves this
    // channel out.
    if (role == Role::StoppableVoice) return &channels.front();

    Channel* idle = nullptr;
    std::vector<Channel*> busy;
    std::vector<Channel*> copies;
    for (Channel& channel : std::span(channels).subspan(1)) {
        if (!channel.IsSounding(now)) {
            if (!idle) idle = &channel;
            continue;
        }
        busy.push_back(&channel);
        if (channel.clip != clip) continue;
        // A copy that began 20 ms ago drops the request, one that began 30 ms ago does not.
        if (now - channel.start < shortestRepeat) return nullptr;
        copies.push_back(&channel);
    }
    // With four copies sounding, the oldest makes way, even if another channel is idle.
    if (copies.size() >= mostCopies) return std::ranges::min(copies, {}, &Channel::start);
    // When none is idle, `busy` holds all the channels searched, and the one that started first is
    // cut off, whatever its role.
    return idle ? idle : std::ranges::min(busy, {}, &Channel::start);
}

int Audio::IndexOf(const Channel& channel) const {
    // Worked out from the address, so the channel must be an element of `channels` and not a copy.
    return static_cast<int>(&channel - channels.data());
}
