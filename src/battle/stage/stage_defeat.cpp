// The stage loop against the clock: the countdowns, running out of time, and the wait for a revenge.

#include "app/audio/audio_manager.h"
#include "app/dialogs/image_menu_dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/reminders/local_notification.h"
#include "battle/clock/stage_pause.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pooling_particle.h"
#include "battle/prestige/prestage_manager.h"
#include "battle/prestige/prestage_tuto_menu_dialog.h"
#include "battle/stage/push_schedule.h"
#include "battle/stage/stage_backdrop.h"
#include "battle/stage/stage_hud.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/start_dialogs.h"
#include "battle/stage/timer_gauge.h"
#include "battle/status/status_manager.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/device/battery_mode.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"

namespace {

// One key for the hold in EndLostFight and for the releases that follow the revenge panel; a
// different key would leave the stage paused.
constexpr const char* overlayMenu = "OVERLAY_MENU";
/// When the falling verdict first strikes the enemy.
constexpr Seconds bossLeavesAfter = 0.7s;
/// A player with this many prestiges needs no hint.
constexpr int seasonedPrestageCount = 10;

} // namespace

void StageManager::UpdateCountdowns() {
    if (bossCountdown.IsRunning()) {
        // A stopped timer skips only the counting: the gauge is still drawn and an empty countdown
        // still ends the fight.
        if (!isForceBossTimerStop && !StatusManager::Instance().GetStatus().isBossTimerStop) bossCountdown.Advance();
        hud->Timer().Show(bossCountdown.Remaining(), currentStageData->limitSec);
        // EndLostFight stops the countdown, so the next update does not start the same loss again.
        if (bossCountdown.Remaining() <= 0) OnLostBoss();
    } else if (hardQuestCountdown.IsRunning() && !HasLeftDungeon()) {
        // Nothing pauses a climb. Once it is given up, a time-up would end the fight of the dungeon returned to.
        hardQuestCountdown.Advance();
        hud->ShowHardQuestTime(hardQuestCountdown.Remaining());
        if (hardQuestCountdown.Remaining() <= 0) OnQuestTimerEnd();
    }
}

// Idle time is counted only while the stage waits for a revenge. A press restarts the count and
// also ends safe mode. With a limit of 60, the mode comes on in the first frame that takes the
// count past 60 seconds.
void StageManager::UpdateSafeMode() {
    if (Input::Instance().WasPressed()) {
        if (BatteryMode::IsSafeMode()) BatteryMode::SetSafeMode(false);
        _safeTimer = 0;
    } else if (!BatteryMode::IsSafeMode() && IsWaitingRevenge()) {
        _safeTimer += Time::Delta();
        if (_safeTimer <= static_cast<float>(_timeToSafeMode)) return;
        BatteryMode::SetSafeMode(true);
        _safeTimer = 0;
    }
}

void StageManager::OnSuspend() {
    RegistLocalNotification(nextStoryPlayStage);
    // OnResume measures the absence from this moment.
    suspendDateTime = Clock::Instance().UtcNow();
}

void StageManager::OnResume() {
    LocalNotification::ResetAllLocalNotifications();
    start_dialogs::CheckMonthBonus(true);
    const Seconds away = Clock::Instance().UtcNow() - suspendDateTime;
    // Time away is charged to a running fight, even while the boss timer is being held, so leaving
    // the app does not stretch the limit. If that empties the countdown, the next update ends the
    // fight. The login bonus is checked only when no countdown is running.
    if (bossCountdown.IsRunning()) {
        bossCountdown.Charge(away);
    } else if (hardQuestCountdown.IsRunning()) {
        hardQuestCountdown.Charge(away);
    } else {
        start_dialogs::CheckLoginBonus(mode);
    }
    if (BatteryMode::IsSafeMode()) BatteryMode::SetSafeMode(false);
}

// The part that both kinds of time-up share. Both countdowns stop, whichever ran out, and the
// pause taken here is left for later steps to release.
void StageManager::EndLostFight() {
    EnemyManager::Instance().SetEnemyNotExistState();
    SetIsExistEnemy(false);
    bossCountdown.Stop();
    hardQuestCountdown.Stop();
    StagePause::Hold(overlayMenu, StagePause::animation);
    AudioManager::Instance().PlaySe("time_up");
}

Routine StageManager::OnLostBoss() {
    EndLostFight();
    AudioManager::Instance().StopBgmImmediately();
    // Scheduled before the wait below, so it happens while the verdict is still moving: the
    // 2-second bouncing fall first touches its end after 1/2.75 of its time, about 0.73 seconds.
    After(bossLeavesAfter, [this] {
        PoolingParticle::Play(mode.IsTournament() ? "charge_finished" : "boss_escape", EnemyManager::skillHitPos);
        EnemyManager::Instance().ResetCurrentEnemey();
        backdrop->SetEnemyEffect("");
        hud->SetTitle("");
        hud->SetTimerVisibility(false);
        hud->SetBarVisibility(false);
    });
    // A bounty is an outlaw to the player, not one of the dungeon's bosses.
    const std::string_view loseTitle = mode.IsTournament() ? "UI_TOURNAMENT_TIMEUP"
                                       : mode.IsBounty()   ? "UI_BOUNTY_LOSE_TITLE"
                                                           : "UI_BOSS_LOSE_TITLE";
    co_await hud->PlayLoseTitle(Text(loseTitle));

    // The owner of a mode leaves the scene, so there the stage stays stopped.
    if (mode.IsQuest()) {
        BattleHost::Instance().OnQuestFailure();
    } else if (mode.IsBounty()) {
        BattleHost::Instance().OnBountyBattleLose(EnemyManager::Instance().GetCurrentHp(), currentStageData->limitSec);
    } else if (mode.IsTournament()) {
        BattleHost::Instance().OnTournamentBattleFinished();
    } else {
        // The dungeon is named because the player may have left it during the verdict. The wait is
        // still set for it, but the panel is not opened over another dungeon.
        SetIsWaitingRevenge(true, sceneDungeonId);
        if (HasLeftDungeon()) co_return;
        hud->OpenRevengeBox();
        CheckAndDispBossLoseTutoDialog();
    }
}

// Unlike a lost boss, a time-up here plays no verdict: the cover goes up and the host is told at
// once.
void StageManager::OnQuestTimerEnd() {
    EndLostFight();
    isForceStopProgressStage = true;
    hud->ShowUpperCover();
    AudioManager::Instance().StopBgm(0.5s);
    BattleHost::Instance().OnQuestFailure();
}

/// Points a player who has lost twice at the frontier to the prestige.
void StageManager::CheckAndDispBossLoseTutoDialog() {
    const int stage = currentStageData->stage;
    // The first loss at a stage is only remembered below; the second one in a row there counts as
    // stuck. With a best stage of 40, that means losing twice at 41, the first stage not yet
    // beaten.
    const bool isStuck = stage == GetLastLoseStage() &&
                         stage == GlobalSaveDataManager::GetDefaultDungeonMaxStage() + 1 &&
                         GlobalSaveDataManager::GetPrestageCount() < seasonedPrestageCount;
    // The pause stays held while the dialog is up, and AnswerPrestageHint releases it. Without a
    // dialog nobody would answer, so the other branch releases it itself.
    if (isStuck && PrestageManager::IsCanPrestage()) {
        // It comes by itself after the loss, so news that is already up is read first.
        Spawn<PrestageTutoMenuDialog>().ShowInTurn(Guard([this](int pressed) { AnswerPrestageHint(pressed); }));
    } else {
        SetLastLoseStage(stage);
        StagePause::Release(overlayMenu);
    }
}

Routine StageManager::AnswerPrestageHint(int pressed) {
    StagePause::Release(overlayMenu);
    if (pressed == PrestageTutoMenuDialog::showPrestage) {
        // The menu opens a frame after the answer, not within the dialog's own callback.
        co_await NextFrame();
        GlobalMenuManager::Instance().ForceShowMenu("PLAYER");
        PrestageManager::Instance().ForceShowPrestageDialog();
    } else {
        ImageMenuDialog::CreateInstance()
            .SetImage(SpriteLoader::LoadSpecialDialog("tuto_lvup"))
            .SetData(Text("UI_PRESTAGE_TUTO_DIALOG_PLACE_CONFIRM"))
            .Show();
    }
}

void StageManager::StartRevenge() {
    if (!IsWaitingRevenge()) return;
    // Cleared before the stage is built, so a second press returns at the check above and does not
    // build it twice.
    SetIsWaitingRevenge(false);
    hud->SetWaitingRevangeStageState(false);
    InitStage();
}

void StageManager::DebugForceLoseBoss() {
    if (!bossCountdown.IsRunning()) return;
    // Empties the clock first, so that anything reading it during the loss finds 0.
    bossCountdown.RunOut();
    OnLostBoss();
}

void StageManager::DebugForceTimeUpHardQuest() {
    // Only empties the clock; the next UpdateCountdowns finds it at 0 and ends the quest along the
    // usual path.
    if (Define::DEBUG_MODE()) hardQuestCountdown.RunOut();
}
