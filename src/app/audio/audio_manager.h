#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/singleton_component.h"

class MusicSource;

/// Plays music, sound effects and voices by name, at the volumes of the player's settings. Clips are loaded on first
/// use and kept. An empty name, or one without a clip, plays nothing. Buttons click from its first use on.
class AudioManager final : public SingletonComponent<AudioManager, Lifetime::Run> {
public:
    /// The music's volume at the highest setting.
    static constexpr float defaultVolume = 0.8f;

    Seconds TimeToFade = 2.5s;
    /// The share of a cross-fade during which both pieces are heard.
    float CrossFadeRatio = 1;

    /// Each takes a setting from 0 to 1.
    void SetBgmVolume(float setting);
    void SetSeVolume(float setting);
    void SetVoiceVolume(float setting);
    void SetBgmMuteMode(bool mute);
    void SetSeMuteMode(bool mute) { seMuteMode = mute; }
    void SetVoiceMuteMode(bool mute) { voiceMuteMode = mute; }

    /// Neither does anything when that piece is the current one, even if it is paused or fading out.
    void PlayBgm(std::string_view name);
    void PlayBgmCrossFade(std::string_view name);
    /// Fades the music out; no length stands for `TimeToFade`.
    void StopBgm(Seconds length = 0s);
    void StopBgmImmediately();
    void PauseBgm();
    void ResumeBgm();
    /// Resumes from silence.
    void FadeResumeBgm();

    void PlaySe(std::string_view name, float factor = 1);
    /// A stoppable voice replaces the last stoppable one; any other plays over it.
    void PlayVoice(std::string_view name, float factor = 1, bool stoppable = false);
    void StopVoice();

    /// Loads a clip ahead of its use; null when there is none.
    AudioClipPtr LoadBgm(std::string_view name);
    AudioClipPtr LoadSe(std::string_view name);
    AudioClipPtr LoadVoice(std::string_view name);

private:
    using ClipTable = std::map<std::string, AudioClipPtr, std::less<>>;

    void OnCreate() override;

    static AudioClipPtr Load(ClipTable& table, std::string_view name, std::string_view folder, std::string_view bundle);
    MusicSource* CurrentAudioSource() const;
    bool IsCurrent(const AudioClipPtr& clip) const;
    float BgmVolume() const { return bgmMuteMode ? 0 : TargetVolume; }
    void ApplyBgmVolume();
    Routine FadeIn(int source, Seconds delay);
    Routine FadeOut(int source, Seconds length);

    float TargetVolume = defaultVolume;
    float seVolume = 1;
    float voiceVolume = 1;
    bool bgmMuteMode = false;
    bool seMuteMode = false;
    bool voiceMuteMode = false;

    std::optional<int> current; // which of the two music sources is in use
    std::array<Routine, 2> fades;
    ClipTable bgmClips;
    ClipTable seClips;
    ClipTable voiceClips;
};
