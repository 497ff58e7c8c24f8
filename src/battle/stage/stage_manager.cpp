// Opening the battle scene, and beginning each stage. stage_victory.cpp and stage_defeat.cpp hold how a stage ends.

#include "battle/stage/stage_manager.h"

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/events/notification_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_view.h"
#include "battle/enemy/hp_gauge.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/contents_force_master.h"
#include "battle/stage/push_schedule.h"
#include "battle/stage/stage_backdrop.h"
#include "battle/stage/stage_builder.h"
#include "battle/stage/stage_hud.h"
#include "battle/stage/stage_intro.h"
#include "battle/stage/start_dialogs.h"
#include "battle/stage/timer_gauge.h"
#include "battle/status/percent.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_manager.h"
#include "foundation/master/const_master.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/log/log_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "story/flow/story_flow.h"

namespace {

constexpr const char* questAnimation = "QUEST_ANIMATION";
constexpr Seconds gaugeFillLength = 0.5s;

// The saved number lags one behind the stage to fight: with 4 saved, stage 5 is next.
int NextStage() {
    return GlobalSaveDataManager::GetCurrentStage() + 1;
}

} // namespace

void StageManager::OnCreate() {
    mode = BattleHost::Instance().CurrentMode();
    // Kept for the life of the scene, so that HasLeftDungeon can tell when the save has moved on
    // to another dungeon.
    sceneDungeonId = GlobalSaveDataManager::GetCurrentDungeonId();
    bossCountdown = StageCountdown(StageCountdown::GetStageRemainSecSaveKey());
    backdrop = Spawn<StageBackdrop>();
    hud = Spawn<StageHud>(mode);
    nextStoryPlayStage = StoryFlow::GetNextStoryPlayStage();
}

void StageManager::OnStart() {
    mode.seconds = BattleHost::Instance().CurrentMode().seconds; // its bonuses have been registered only by now
    LogManager::AddLog(LogManager::LOGIN, 1);
    PlayDataManager::CheckLoginCount();
    After(0.1s, [] {
        AdManager::Instance().PreloadVideoAd();
        AdManager::Instance().PreloadInterstitialAd();
    });
    // Must precede RestoreStage: a restored fight never passes through InitStage, and the hard
    // quest's entry builds a record from this list before InitStage refreshes it.
    UpdateSystemDisableData();
    start_dialogs::OnSceneStart(mode);
    constexpr int fallbackTimeToSafeMode = 180;
    _timeToSafeMode = ConstMasterManager::Instance().GetInt("TIME_TO_SAFEMODE");
    // A missing or non-positive master value falls back to 180.
    if (_timeToSafeMode <= 0) _timeToSafeMode = fallbackTimeToSafeMode;
    RestoreStage();
    // With nothing to restore, RestoreStage has only started a coroutine that waits a frame, so
    // this check still comes before the first stage is set up.
    start_dialogs::CheckLoginBonus(mode);
}

void StageManager::Update() {
    UpdateCountdowns();
    UpdateSafeMode();
}

void StageManager::OnSceneChange() {
    RegistLocalNotification(nextStoryPlayStage);
    UpdateLastPauseDate();
}

// The settings and the player's status are read afresh on each call, so two records of the same
// stage can differ if either has changed in between.
StageData StageManager::GetNewStageData(int stage) const {
    const StageBuilder builder(StageSetting::Current(mode, systemDisableMasterList),
                               StatusManager::Instance().GetStatus());
    return builder.GetNewStageData(stage);
}

// Looks the list up by the stage after the best one, not by the one being fought: with a best of
// 40 it asks for 41, even during stage 3. The notice goes out on every call, whether or not the
// list differs.
void StageManager::UpdateSystemDisableData() {
    systemDisableMasterList = SystemDisableMasterManager::Instance().Get(GlobalSaveDataManager::GetCurrentDungeonId(),
                                                                         GlobalSaveDataManager::GetMaxStage() + 1,
                                                                         GlobalSaveDataManager::GetPrestageCount());
    NotificationManager::Notify(OnSystemDisableDataUpdate{});
}

void StageManager::RestoreStage() {
    const std::optional<StageData> saved = StageDataStore::GetCurrentStageData();
    // A flag without a record is dropped, because both restoring branches dereference the record.
    // The scene then begins a stage as if nothing had been saved.
    if (!saved && IsExistEnemy()) SetIsExistEnemy(false);
    if (!saved && IsWaitingRevenge()) SetIsWaitingRevenge(false);

    // The enemy flag wins if both are set; RestoreEnemy then clears the other.
    if (IsExistEnemy()) {
        currentStageData = saved;
        RestoreEnemy();
    } else if (IsWaitingRevenge()) {
        currentStageData = saved;
        SetStageAsset();
        hud->SetWaitingRevangeStageState(true);
        start_dialogs::CheckServerNotices();
    } else {
        BeginFirstStage();
    }
}

/// No timed fight survives a reload: its countdown comes back at 0.
void StageManager::RestoreEnemy() {
    // Cleared before SetStageAsset, which reads the flag: left set, it would hide the timer and
    // stop the music of a fight that is going on.
    SetIsWaitingRevenge(false);
    SetStageAsset();
    if (IsCurrentStageTimeBattle()) {
        bossCountdown.Start(0);
    } else if (mode.IsHardQuest()) {
        hardQuestCountdown.Start(0);
    } else if (!mode.IsTournament()) {
        start_dialogs::CheckServerNotices();
    }
    EnemyManager::Instance().RestoreEnemy(*currentStageData);
}

// The hard quest's entry plays only here, once per climb, while InitStage also serves the stages
// that follow.
Routine StageManager::BeginFirstStage() {
    co_await NextFrame();
    if (mode.IsHardQuest()) co_await ExecHardQuestAnimation();
    InitStage();
}

Routine StageManager::ExecHardQuestAnimation() {
    hud->SetBarVisibility(false);
    // This record serves the backdrop and the early save below. InitStage builds it again after
    // the entry, by when a shuffle may have changed the party.
    currentStageData = GetNewStageData(NextStage());
    backdrop->SetStageBg(*currentStageData);
    StagePause::Hold(questAnimation, StagePause::panel);

    if (StatusManager::Instance().IsServantShuffle()) {
        // The climb counts as begun, so that a restart cannot draw another party.
        SetIsExistEnemy(true);
        // The record goes with the flag, since RestoreStage discards a flag that has none. A
        // restart during the shuffle then returns through RestoreEnemy and does not come here
        // again.
        StageDataStore::SetCurrentStageData(*currentStageData);
        co_await ServantManager::Instance().ExecServantShuffle();
    }
    AudioManager::Instance().PlaySe("alert");
    co_await Spawn<StageIntro>(StageIntro::Kind::HardQuest, Text("UI_INTRO_TIME_LIMIT", mode.seconds)).Play();

    StagePause::Release(questAnimation);
    hud->SetBarVisibility(true);
    // Started only after the banner, whose 2 seconds would otherwise come off the limit.
    hardQuestCountdown.Start(static_cast<float>(mode.seconds));
}

bool StageManager::HasLeftDungeon() const {
    return GlobalSaveDataManager::GetCurrentDungeonId() != sceneDungeonId;
}

// Saves the next stage's record and brings on its enemy, or ends the dungeon. The list is
// refreshed first because GetNewStageData builds from it.
void StageManager::InitStage() {
    if (HasLeftDungeon()) return;
    UpdateSystemDisableData();
    const int stage = NextStage();
    // With a last stage of 100 and 100 saved, the next would be 101, so the dungeon is finished. A
    // bounty has a single stage whatever the dungeon's maximum.
    if (stage > DungeonManager::Instance().GetCurrentDungeonMaxStage() || (mode.IsBounty() && stage > 1)) {
        FinishDungeon();
        return;
    }

    currentStageData = GetNewStageData(stage);
    // The record alone does not bring a fight back: RestoreStage goes by the flag that
    // OnEnemyPlaced sets once the enemy stands.
    StageDataStore::SetCurrentStageData(*currentStageData);
    if (currentStageData->enemyType == EnemyType::boss) {
        StartBossStage();
    } else {
        SetStageAsset();
        EnemyManager::Instance().CreateNewEnemy(*currentStageData, currentStageData->enemyHp);
        OnEnemyPlaced();
        if (Define::DEBUG_MODE() && Define::DEBUG_SKIP_MODE())
            After(0s, [] { EnemyManager::Instance().ForceKillEnemey(); });
    }
    // StartBossStage is not awaited, so a boss's boxes can pop while its entry is still playing.
    PopForcedBoxes(stage);
}

Routine StageManager::StartBossStage() {
    // A copy, so that the values used after the wait are those of the stage that was announced.
    const StageData record = *currentStageData;
    backdrop->SetStageBg(record);
    StagePause::Hold(bossAnimation, StagePause::animation);
    hud->SetTitle("");
    // With a best stage of 50, the boss of 50 skips its entry and the boss of 51 plays it.
    // Bounties and other dungeons always play it.
    isBossAnimationSkip = !mode.IsBounty() && DungeonManager::Instance().IsCurrentDungeonDefault() &&
                          GlobalSaveDataManager::GetMaxStage() >= record.stage;

    BigInt hp = record.enemyHp;
    if (mode.IsBounty()) {
        // A bounty boss enters with the HP it has left, cut by the player's bonus. The floor of 1
        // keeps a cut of 100 percent from bringing on an enemy with no HP.
        hp = std::max(AddPercent(mode.rival.currentHp, -StatusManager::Instance().GetStatus().bountyHpMinusPer),
                      BigInt(1));
    }
    if (!isBossAnimationSkip) co_await PlayBossStartFlow(hp);
    // The mode may have ended during the entry. Going on would write this scene's enemy flag into
    // another dungeon's save.
    if (HasLeftDungeon()) co_return;

    StagePause::Release(bossAnimation);
    hud->SetBarVisibility(true);
    SetStageAsset();
    EnemyManager::Instance().CreateNewEnemy(record, hp);
    bossCountdown.Start(BossStartSec());
    // The two values differ for a quest's later bosses: with 12.5 seconds carried over and a limit
    // of 30, the gauge starts at 12.5 of 30.
    hud->Timer().Show(BossStartSec(), record.limitSec);
    OnEnemyPlaced();
}

Routine StageManager::PlayBossStartFlow(BigInt currentHp) {
    const StageData record = *currentStageData;
    AudioManager& audio = AudioManager::Instance();
    hud->SetBarVisibility(false);
    // A timer carried over from the boss before stays in view through the entry.
    if (!CarriesTimeOver()) hud->SetTimerVisibility(false);
    if (!mode.IsQuest() && !mode.IsBounty()) audio.StopBgmImmediately();
    // Only loaded here; SetStageAsset starts it once the entry is over.
    audio.LoadBgm(record.bgm);
    audio.PlaySe("alert");

    const Handle boss = EnemyManager::Instance().Foreshadow(record);
    if (mode.IsQuest()) {
        QuestBattleCountCanvas::Show(record.stage, DungeonManager::Instance().GetCurrentDungeonMaxStage(),
                                     BossStartSec());
    }
    using enum StageIntro::Kind;
    const StageIntro::Kind kind = mode.IsQuest() ? Quest : mode.IsTournament() ? HardQuest : Boss;
    co_await Spawn<StageIntro>(kind, record.bossName).Play();

    audio.PlaySe("laugh");
    // The banner's wait lies between getting this handle and using it, so it is tested first.
    if (boss) boss->Roar();
    ShowTimer();
    // The timer, the HP bar and the wait below share one length, so both gauges have filled when
    // StartBossStage puts the real enemy in place. A carried timer keeps its reading.
    if (!CarriesTimeOver()) hud->Timer().CountUp(record.limitSec, gaugeFillLength);
    hud->SetBarVisibility(true);
    hud->Hp().PlayBossHpBarStartAnimation(mode.IsTournament() ? 0 : currentHp, record.enemyHp, gaugeFillLength);
    co_await gaugeFillLength;
}

float StageManager::BossStartSec() const {
    return CarriesTimeOver() ? questTimerRemainSec : static_cast<float>(currentStageData->limitSec);
}

void StageManager::ShowTimer() {
    hud->SetTimerVisibility(IsCurrentStageTimeBattle() && !IsWaitingRevenge());
    hud->Timer().UpdateTimerBonusLinePos(currentStageData->limitSec, !mode.IsQuest() && !mode.IsBounty());
}

// Needs a current record, and the waiting flag already settled, since the timer and the music
// depend on it. If the dungeon gives no enemy name, an ordinary stage leaves the title as it was.
void StageManager::SetStageAsset() {
    const StageData& record = *currentStageData;
    if (mode.IsHardQuest()) {
        hud->SetTitle(Text("UI_HARD_QUEST_CURRENT_FLOOR_NUM", record.stage));
    } else if (mode.IsBounty() || mode.IsTournament()) {
        hud->SetTitle(record.bossName);
    } else if (const std::string enemyName = DungeonManager::Instance().GetEnemyName(); !enemyName.empty()) {
        // A boss has a name of its own: above it, the stage number is enough.
        hud->SetTitle(record.bossName.empty() ? Text("UI_ENEMY_TITLE_DECORATION", record.stage, enemyName)
                                              : Text("UI_ENEMY_TITLE_BOSS_STAGE", record.stage),
                      record.bossName);
    }
    backdrop->SetStageBg(record);
    ShowTimer();
    if (DungeonManager::Instance().IsCurrentDungeonDefault())
        hud->ShowDungeonInfo(GlobalSaveDataManager::GetMaxStage());
    // Counts from the saved stage: a story at 50 with 47 saved shows 3.
    if (nextStoryPlayStage > 0) hud->ShowStoryRemain(nextStoryPlayStage - GlobalSaveDataManager::GetCurrentStage());

    if (IsWaitingRevenge()) {
        AudioManager::Instance().StopBgmImmediately();
    } else {
        backdrop->SetEnemyEffect(record.enemyEffectPrefab);
        AudioManager::Instance().PlayBgm(record.bgm);
    }
}

// Called after the enemy has been created; from here on a restart restores this fight.
void StageManager::OnEnemyPlaced() {
    SetIsExistEnemy(true);
    start_dialogs::OnStageStart();
}

void StageManager::PopForcedBoxes(int stage) {
    PopManager& pops = PopManager::Instance();
    for (const ContentsForceMaster* row : ContentsForceMasterManager::Instance().GetList(
             GlobalSaveDataManager::GetCurrentDungeonId(), stage, GlobalSaveDataManager::GetPrestageCount(), "pop")) {
        if (row->type == "video_box") {
            pops.PopVideoBoxIfNotExist("normal");
        } else if (row->type == "inst_box") {
            pops.PopInterstitialBox();
        } else if (row->type == "share_box") {
            pops.ForcePopShareBox();
        } else {
            // An unknown type pops nothing and must not use up one of the row's counted runs.
            continue;
        }
        ContentsForceMasterManager::IncrementExecCount(row->id);
    }
    // A one-time request kept in the save, apart from the rows above, and cleared as soon as it is
    // met.
    if (GetForcePopShareBoxState()) {
        pops.ForcePopShareBox();
        SetForcePopShareBoxState(false);
    }
}
