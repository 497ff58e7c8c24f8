#include "battle/stage/stage_servant_voice_manager.h"

#include "app/audio/audio_manager.h"
#include "collection/servant/servant_master.h"

void StageServantVoiceManager::PlayAttackVoice(const ServantMaster& servant) {
    const auto last = _servantAttackTime.find(servant.servant_id);
    if (last != _servantAttackTime.end() && Time::Game() - last->second < MIN_INTERVAL) return;
    _servantAttackTime[servant.servant_id] = Time::Game();
    // TODO(collection): PlayAttackVoice of attack_1, attack_2 or attack_3, equally likely, in the row of its voice_id.
}

void StageServantVoiceManager::PlayAttackVoice(std::string_view voiceName) {
    if (_lastPlayedTime && Time::Game() - *_lastPlayedTime < _skipDuration) return;
    _lastPlayedTime = Time::Game();
    AudioManager::Instance().PlayVoice(voiceName);
}
