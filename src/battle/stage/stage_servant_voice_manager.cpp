/*
 * Two gates on game time thin out the attack calls: first the servant's own interval, then a gap
 * shared by all servants. Only a call that passes both reaches the audio manager.
 */
#include "battle/stage/stage_servant_voice_manager.h"

#include "app/audio/audio_manager.h"
#include "collection/servant/servant_look_master.h"
#include "collection/servant/servant_master.h"
#include "engine/core/random.h"

void StageServantVoiceManager::PlayAttackVoice(const ServantMaster& servant) {
    const auto last = _servantAttackTime.find(servant.servant_id);
    if (last != _servantAttackTime.end() && Time::Game() - last->second < MIN_INTERVAL) return;
    // Stamped before the shared gate is asked: a call that comes 0.1s after another servant's is
    // dropped, and this servant still waits its full 2.5s.
    _servantAttackTime[servant.servant_id] = Time::Game();
    if (const VoiceMaster* voice = VoiceMasterManager::Instance().Get(servant.voice_id)) {
        const std::string_view calls[] = {voice->attack_1, voice->attack_2, voice->attack_3};
        PlayAttackVoice(Random::Instance().Pick(calls));
    }
}

void StageServantVoiceManager::PlayAttackVoice(std::string_view voiceName) {
    if (_lastPlayedTime && Time::Game() - *_lastPlayedTime < _skipDuration) return;
    _lastPlayedTime = Time::Game();
    AudioManager::Instance().PlayVoice(voiceName);
}
