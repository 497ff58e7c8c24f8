/*
 * Starts a separate routine for each entry, so the delays run side by side and don't add up.
 */
#include "app/audio/auto_se_player.h"

#include "app/audio/audio_manager.h"

void AutoSePlayer::OnEnable() {
    for (const PlaySeData& data : seDataList) Play(data);
}

Routine AutoSePlayer::Play(PlaySeData data) {
    if (data.delay > 0s) co_await data.delay;
    AudioManager::Instance().PlaySe(data.seName);
}
