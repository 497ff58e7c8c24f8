// The stage loop from a kill to the next stage, or to the end of the dungeon.

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/toasts/notification_panel.h"
#include "app/toasts/notification_panel_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/quick_kill_bonus.h"
#include "battle/stage/stage_backdrop.h"
#include "battle/stage/stage_clear_canvas.h"
#include "battle/stage/stage_hud.h"
#include "battle/stage/stage_manager.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/log/log_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "story/flow/story_flow.h"

namespace {

// Carries a win through two steps: OnWonEnemy stops the clock, pays a boss's bonus and moves the
// save on at the kill, and OnEnemyDisappeared later logs it and opens the way onward. Between the
// two, currentStageData still describes the beaten enemy while the save has already progressed, so
// the later step takes the enemy's details from the former. A boss goes through CelebrateBoss,
// which starts the next stage itself or leaves for a story; other enemies go straight to
// InitStage. FinishDungeon closes the run and reports to the owner of the mode.
LogManager::LOG_TYPE KillEventOf(EnemyType type) {
    switch (type) {
    case EnemyType::boss: return LogManager::ENEMY_BOSS;
    case EnemyType::metal: return LogManager::ENEMY_METAL;
    case EnemyType::gold: return LogManager::ENEMY_GOLD;
    case EnemyType::rare: return LogManager::ENEMY_RARE;
    default: return LogManager::ENEMY_NORMAL;
    }
}

// The scene changes only in the fade's callback, once the cover is shut; the banner and the stage
// manager are dealt with before the fade begins.
void LeaveForStory() {
    AdManager::Instance().HideBanner();
    StageManager::Instance().OnSceneChange();
    Spawn<FadeCoverCanvas>().ExecFadeOut(
        [] { SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::STAGE); });
}

} // namespace

void StageManager::OnWonEnemy() {
    // With a last stage of 10, a win on stage 9 goes on and a win on stage 10 does not. While the
    // quest goes on, the timer stays in view and the music keeps playing.
    const bool questGoesOn =
        mode.IsQuest() && currentStageData->stage < DungeonManager::Instance().GetCurrentDungeonMaxStage();
    if (!questGoesOn) hud->SetTimerVisibility(false);
    bossCountdown.Stop();
    hud->SetTitle("");

    if (currentStageData->enemyType == EnemyType::boss) {
        if (!questGoesOn) AudioManager::Instance().StopBgm();
        // Carries the unused seconds over to the rest of the quest. The countdown is already
        // stopped here, so Remaining must keep its value after Stop; the quick-kill bonus relies
        // on that too.
        if (mode.IsQuest()) questTimerRemainSec = bossCountdown.Remaining();
        // A boss that carries no coin earns no quick-kill bonus either.
        if (currentStageData->enemyCoin >= 1) PayQuickKillBonus();
    }
    GlobalSaveDataManager::ProgressCurrentStage();
    SetIsExistEnemy(false);
}

void StageManager::PayQuickKillBonus() {
    // The table is searched by time used, not time left: a limit of 30 with 22 seconds remaining
    // asks for the bonus at 8 seconds. A null result means the kill was too slow.
    const QuickKillBonus* bonus =
        FindQuickKillBonus(static_cast<float>(currentStageData->limitSec) - bossCountdown.Remaining());
    if (!bonus) return;

    // The row's address tells the two bonuses apart, so the pointer must lead into the table
    // itself and not to a copy.
    LogManager::AddLog(bonus == &quickKillBonuses.front() ? LogManager::BOSS_BONUS_01 : LogManager::BOSS_BONUS_02, 1);
    // The pointer is used a second later, which works because the row belongs to the table and not
    // to this call.
    After(1s, [bonus] { AudioManager::Instance().PlaySe(bonus->sound); });
    const BigInt& moneyPerCoin = currentStageData->moneyPerCoin;
    // The text shows the total while the field gets separate coins: 5 coins worth 200 each read as
    // 1000 and pop as 5.
    const std::string reward =
        Text("UI_BOSS_BONUS_REWARD", NumStringConverter::NumConvertToDispString(moneyPerCoin * bonus->coins));
    NotificationPanelManager::Instance().AddNotification(
        Text(bonus->titleKey), Text("UI_BOSS_BONUS_TIME_SCORE", bonus->withinSec) + "\n" + reward);
    PopManager::Instance().PopRewardObj(PopManager::REWARD_POP_OBJ_TYPE::COIN, bonus->coins, moneyPerCoin);
}

void StageManager::OnEnemyDisappeared() {
    // A forced stop comes before the report, so such a kill is not logged; giving way to a
    // prestage comes after it, so that kill still counts but starts no stage.
    if (isForceStopProgressStage) return;
    ReportKill();
    if (isGivingWayToPrestage) return;
    if (currentStageData->enemyType == EnemyType::boss) {
        // Not awaited: the celebration runs on as its own routine after this call returns and
        // starts the next stage itself.
        CelebrateBoss();
    } else {
        InitStage();
    }
}

void StageManager::GiveWayToPrestage() {
    // Raised before the overlay goes, so that a celebration waking from its wait on the overlay
    // finds the flag and ends without touching it or starting a stage.
    isGivingWayToPrestage = true;
    if (clearOverlay) clearOverlay->Destroy();
}

void StageManager::ReportKill() {
    LogManager::AddLog(KillEventOf(currentStageData->enemyType), 1,
                       {.enemyAssetGroupId = currentStageData->enemyAssetGroupId});
    // Other dungeons log the kill but leave the stage record, its notice and the share box alone.
    if (!DungeonManager::Instance().IsCurrentDungeonDefault()) return;

    const int cleared = GlobalSaveDataManager::GetCurrentStage();
    PlayDataManager::CheckAndUpdateLogMaxValue(PlayDataManager::LOG_TYPE::MAX_STAGE, cleared);
    if (cleared != GetStageRecordUpdateNoticeStage()) return;
    NotificationPanel::ShowCenter(Text("UI_STAGE_RECORD_UPDATE_TITLE"),
                                  Text("UI_STAGE_RECORD_UPDATE_BODY", currentStageData->stage));
    // Forgotten once shown, so that the same record is not announced again.
    ClearStageRecordUpdateNoticeStage();
    SetForcePopShareBoxState(true);
}

Routine StageManager::CelebrateBoss() {
    // Released just before InitStage. When a story is due the hold stays on, as the battle does
    // not resume before the scene changes.
    StagePause::Hold(bossAnimation, StagePause::animation);
    backdrop->SetEnemyEffect("");
    const bool storyDue = StoryFlow::IsExistPlayableStory(SceneManager::FROM_TYPE::STAGE);
    // The story takes the player out of this scene, so the coins still lying on the field are
    // collected first.
    if (storyDue) PopManager::Instance().ForceTapALlCoinObj();
    UpdateLastPauseDate();

    // A due story overrides the player's choice to skip the animation, since its button sits on
    // the overlay. Quests and bounties show no overlay in either case.
    if (!mode.IsQuest() && !mode.IsBounty() && (storyDue || !isBossAnimationSkip)) {
        hud->SetBarVisibility(false);
        clearOverlay = Spawn<StageClearCanvas>(*currentStageData);
        co_await clearOverlay->Show();
        // Asked again after each wait, because a prestage may have begun and destroyed the overlay
        // in the meantime.
        if (isGivingWayToPrestage) co_return;
        if (storyDue) {
            // The way on is the story, which takes the whole screen: a menu left open would only hide its door.
            GlobalMenuManager::Instance().ForceHideShowingMenuPanel();
            clearOverlay->ShowButtonBox(LeaveForStory);
            co_return;
        }
        co_await clearOverlay->FadeOut();
        if (isGivingWayToPrestage) co_return;
        hud->SetBarVisibility(true);
    }
    StagePause::Release(bossAnimation);
    InitStage();
}

void StageManager::FinishDungeon() {
    isClearAllStage = true;
    hardQuestCountdown.Stop();
    if (!mode.IsBounty()) {
        // Rebuilt from the saved stage to dress the backdrop. A bounty keeps its fought record
        // instead, because its report below needs that record's time limit.
        currentStageData = GetNewStageData(GlobalSaveDataManager::GetCurrentStage());
    } else if (!currentStageData) {
        currentStageData = StageDataStore::GetCurrentStageData().value_or(GetNewStageData(1));
    }
    backdrop->SetStageBg(*currentStageData);
    hud->ShowUpperCover();

    // The report comes last, as the mode's owner moves the save to another dungeon.
    BattleHost& host = BattleHost::Instance();
    if (mode.IsQuest() || mode.IsBounty()) AudioManager::Instance().PlaySe("clear");
    if (mode.IsQuest()) {
        host.OnQuestClear();
    } else if (mode.IsBounty()) {
        host.OnBountyBattleWon(static_cast<float>(currentStageData->limitSec) - bossCountdown.Remaining());
    } else if (mode.IsTournament()) {
        host.OnTournamentBattleFinished();
    } else {
        hud->ShowDungeonClear(Text(DungeonManager::Instance().GetCurrentDungeonMaster().max_stage_text_key));
    }
}
