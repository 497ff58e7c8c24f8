/*
 * Looks clips up by name and plays them through the engine's audio, scaled by the player's
 * settings. Music has two sources so that a cross-fade can overlap; current tells which one is in
 * use, and each source has one fade routine that changes its volume frame by frame. Whoever starts
 * a fade stops that source's old one first, or two routines would fight over one volume. Clips
 * found once stay in a table per kind.
 */
#include "app/audio/audio_manager.h"

#include <fmt/format.h>

#include "app/config/config.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui_system.h"
#include "foundation/assets/asset_bundle_cache.h"

namespace {

/// Effects are many and overlap, so each plays at half its volume.
constexpr float seGain = 0.5f;

/// A mute flag changes only when its setting goes to or from zero.
void SetSetting(float& setting, bool& muted, float value) {
    // The old setting must be compared before it is overwritten. A mute set by hand survives a
    // move from 0.5 to 0.7, while a move from 0 to 0.3 lifts it.
    if ((setting > 0) != (value > 0)) muted = value <= 0;
    setting = value;
}

float ShareElapsed(Seconds start, Seconds length) {
    // A length of zero counts as finished, which avoids a division by zero and ends a fade at
    // once.
    return length > 0s ? static_cast<float>((Time::Game() - start) / length) : 1;
}

} // namespace

void AudioManager::OnCreate() {
    SetBgmVolume(Config::GetConfigValue(Config::CONFIG_TYPE::BGM));
    SetSeVolume(Config::GetConfigValue(Config::CONFIG_TYPE::SE));
    SetVoiceVolume(Config::GetConfigValue(Config::CONFIG_TYPE::VOICE));
    UiSystem::Instance().playClickSound = Guard([this] { PlaySe("cursor7"); });
}

void AudioManager::SetBgmVolume(float setting) {
    SetSetting(TargetVolume, bgmMuteMode, defaultVolume * setting);
    ApplyBgmVolume();
}

void AudioManager::SetSeVolume(float setting) {
    SetSetting(seVolume, seMuteMode, setting);
}

void AudioManager::SetVoiceVolume(float setting) {
    SetSetting(voiceVolume, voiceMuteMode, setting);
}

void AudioManager::SetBgmMuteMode(bool mute) {
    bgmMuteMode = mute;
    ApplyBgmVolume();
}

void AudioManager::PlayBgm(std::string_view name) {
    const AudioClipPtr clip = LoadBgm(name);
    if (!clip || IsCurrent(clip)) return;
    StopBgmImmediately();
    // The source is chosen before the volume is applied, since that call acts on the current
    // source, and a fade may have left source 0 silent.
    current = 0;
    ApplyBgmVolume();
    CurrentAudioSource()->Play(clip);
}

void AudioManager::PlayBgmCrossFade(std::string_view name) {
    const AudioClipPtr clip = LoadBgm(name);
    if (!clip || IsCurrent(clip)) return;
    // Must come before the switch of sources, because it fades out whichever is current.
    StopBgm();
    current = current == 0 ? 1 : 0;
    MusicSource& music = *CurrentAudioSource();
    music.SetVolume(0);
    music.Play(clip);
    music.Pause(); // until its fade begins
    // This source may still be fading out from an earlier cross-fade, and that routine would stop
    // the new piece.
    fades[*current].Stop();
    // With a ratio of 0.4 the new piece waits 2.5 * 0.6 = 1.5 seconds, leaving 1 second of
    // overlap; a ratio of 1 leaves no wait.
    fades[*current] = FadeIn(*current, TimeToFade * (1 - CrossFadeRatio));
}

void AudioManager::StopBgm(Seconds length) {
    if (!current) return;
    fades[*current].Stop();
    fades[*current] = FadeOut(*current, length > 0s ? length : TimeToFade);
}

void AudioManager::StopBgmImmediately() {
    for (int source : {0, 1}) {
        fades[source].Stop();
        Audio::Instance().Music(source).Stop();
    }
    current.reset();
}

void AudioManager::PauseBgm() {
    if (MusicSource* music = CurrentAudioSource()) music->Pause();
}

void AudioManager::ResumeBgm() {
    if (MusicSource* music = CurrentAudioSource()) music->Resume();
}

void AudioManager::FadeResumeBgm() {
    if (!current) return;
    fades[*current].Stop();
    fades[*current] = FadeIn(*current, 0s);
}

void AudioManager::PlaySe(std::string_view name, float factor) {
    if (!seMuteMode) Audio::Instance().PlayEffect(LoadSe(name), seVolume * factor * seGain);
}

void AudioManager::PlayVoice(std::string_view name, float factor, bool stoppable) {
    if (voiceMuteMode) return;
    Audio::Instance().PlayVoice(LoadVoice(name), voiceVolume * factor, stoppable);
}

void AudioManager::StopVoice() {
    Audio::Instance().StopVoice();
}

AudioClipPtr AudioManager::LoadBgm(std::string_view name) {
    return Load(bgmClips, name, "Audio/BGM/", fmt::format("bgm_{}", name));
}

AudioClipPtr AudioManager::LoadSe(std::string_view name) {
    return Load(seClips, name, "Audio/SE/", "se");
}

AudioClipPtr AudioManager::LoadVoice(std::string_view name) {
    // Voices are bundled by the part before the last underscore: a_b_1 comes from voice_a_b.
    // Without an underscore the whole name is used.
    return Load(voiceClips, name, "Audio/VOICE/", fmt::format("voice_{}", name.substr(0, name.rfind('_'))));
}

AudioClipPtr AudioManager::Load(ClipTable& table, std::string_view name, std::string_view folder,
                                std::string_view bundle) {
    if (name.empty()) return nullptr;
    if (const auto known = table.find(name); known != table.end()) return known->second;
    AudioClipPtr clip = AssetBundleCache::Instance().LoadAudioClip(name, folder, bundle);
    // A failed load is not remembered, so the next call tries again.
    if (clip) table.emplace(name, clip);
    return clip;
}

MusicSource* AudioManager::CurrentAudioSource() const {
    return current ? &Audio::Instance().Music(*current) : nullptr;
}

bool AudioManager::IsCurrent(const AudioClipPtr& clip) const {
    return current && CurrentAudioSource()->Clip() == clip;
}

void AudioManager::ApplyBgmVolume() {
    if (MusicSource* music = CurrentAudioSource()) music->SetVolume(BgmVolume());
}

Routine AudioManager::FadeIn(int source, Seconds delay) {
    if (delay > 0s) co_await delay;
    MusicSource& music = Audio::Instance().Music(source);
    music.SetVolume(0);
    music.Resume();
    for (const Seconds start = Time::Game(); ShareElapsed(start, TimeToFade) < 1;) {
        // The target volume is read anew each frame, so a slider move or a mute takes hold during
        // the fade.
        music.SetVolume(BgmVolume() * ShareElapsed(start, TimeToFade));
        co_await NextFrame();
    }
    // The loop ends without having set the full volume.
    music.SetVolume(BgmVolume());
}

Routine AudioManager::FadeOut(int source, Seconds length) {
    MusicSource& music = Audio::Instance().Music(source);
    // Starting from the volume heard now avoids a jump when a fade-in is cut short.
    const float from = music.Volume();
    for (const Seconds start = Time::Game(); ShareElapsed(start, length) < 1;) {
        music.SetVolume(from * (1 - ShareElapsed(start, length)));
        co_await NextFrame();
    }
    music.SetVolume(0);
    music.Stop();
}
