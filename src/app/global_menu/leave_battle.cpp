/*
 * Clears the banner and the music at once, tells the stage loop, and only then starts the fade
 * that carries `changeScene`.
 */
#include "app/global_menu/leave_battle.h"

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "battle/stage/stage_manager.h"

void LeaveBattle(std::function<void()> changeScene) {
    AdManager::Instance().HideBanner();
    AudioManager::Instance().StopBgm(0s);
    StageManager::Instance().OnSceneChange();
    Spawn<FadeCoverCanvas>().ExecFadeOut(std::move(changeScene));
}
