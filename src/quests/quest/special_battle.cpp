/*
 * Leads from one battle scene to the next and labels the special one. The running fight is halted
 * before the fade begins, and the caller's own step and the scene change wait until the screen is
 * dark. The info bar is a separate call, made by the scene that comes up.
 */
#include "quests/quest/special_battle.h"

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/menu_bar.h"
#include "app/scenes/scene_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "foundation/master/text.h"

namespace special_battle {

void FadeAndReload(const std::string& pauseReason, std::function<void()> onDark) {
    StagePause::Hold(pauseReason, StagePause::panel);
    GlobalMenuManager::Instance().ForceHideShowingMenuPanel();
    StageManager::Instance().SetForceBossTimerStopState(true);
    EnemyManager::Instance().SetEnemyNotExistState();

    AudioManager::Instance().StopBgm(0s);
    // The action is moved into the closure because the fade can outlast this call. It must run
    // before the scene change, since the new scene reads what it saved; an empty one is skipped,
    // as calling it would throw.
    Spawn<FadeCoverCanvas>().ExecFadeOut([onDark = std::move(onDark)] {
        if (onDark) onDark();
        AdManager::Instance().HideBanner();
        SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::STAGE);
    });
}

void ShowInfoBar(std::string title, std::function<void()> onExit) {
    Box& info = ui::Row(ui::Inset(ui::Label(std::move(title), theme.heading).Centered()).Grow());
    if (onExit) {
        info.Add(ui::Button(Text("UI_BUTTON_DUNGEON_EXIT"), theme.danger)
                     .Named("exit")
                     .Compact()
                     .Width(theme.rowButtonWidth)
                     .OnClick(std::move(onExit)));
    }
    GlobalMenuManager::Instance().Bar().ShowInPlaceOfButtons(info.Padding(theme.gap, 0));
}

} // namespace special_battle
