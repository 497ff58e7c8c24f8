/*
 * Turns the state of the run into an offer, hands it to PrestageMenuDialog and acts on the answer.
 * A timer reset or a watched video changes the saved record and opens the dialog again with a
 * freshly computed offer, while a prestige goes on to ExecPrestage. That routine holds the stage,
 * plays the ceremony, pays, wipes the run, sets the start of the next one and changes the scene,
 * and its steps depend on that order.
 */
#include "battle/prestige/prestage_manager.h"

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/toasts/notification_panel.h"
#include "battle/clock/stage_pause.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/prestige/prestage_ceremony.h"
#include "battle/prestige/prestage_lv_up_master.h"
#include "battle/prestige/prestage_record.h"
#include "battle/skill/skill_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/percent.h"
#include "battle/status/status_manager.h"
#include "engine/core/number_text.h"
#include "foundation/master/const_master.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/log/log_manager.h"
#include "story/flow/story_flow.h"

namespace {

using Progress = GlobalSaveDataManager;
using enum GameMoney::TYPE;

constexpr int bonusCrystals = 1;
/// How far a run must get beyond its start, once prestige levels are on sale.
constexpr int veteranRunLength = 300;

const DungeonMaster& Dungeon() {
    return DungeonManager::Instance().GetCurrentDungeonMaster();
}

int DoublePrice() {
    return ConstMasterManager::Instance().GetInt("PRESTAGE_REWARD_DOUBLE_CRYSTAL", 0);
}

// A snapshot: the dialog displays it, and OnChoice later works from the same copy, so the reward
// does not shift while the player decides.
PrestageOffer CurrentOffer() {
    const Status& status = StatusManager::Instance().GetStatus();
    const GameMoney::TYPE type = PrestageManager::GetPrestageRewardType();
    PrestageOffer offer{
        .rewardType = type,
        .currentStage = Progress::GetCurrentStage(),
        .baseNum = StageManager::Instance().GetPrestageRewardBaseNum(),
        .bonusPer = type == RELIC        ? status.prestageRelicAddPer
                    : type == DUNGEON_PT ? status.prestageDPAddPer
                                         : 0,
        .videoPer = ConstMasterManager::Instance().GetInt("PRESTAGE_VIDEO_BONUS_PERCENTAGE", 0),
        .isAlreadySeeVideo = PrestageRecord::GetPrestageVideoState(),
        .bonusCrystalNum = bonusCrystals,
        .doublePrice = DoublePrice(),
        .timeResetPrice = Dungeon().prestage_time_reset_cost,
        .intervalSec = Dungeon().prestage_interval_sec,
        .remainTimerSec = PrestageRecord::GetPrestageRemainSec(),
    };
    // Set last because it needs the fields above. The percentages are summed before they are
    // applied, not compounded: a bonus of 50 and a video of 20 give 70 on the base.
    offer.sumNum = AddPercent(offer.baseNum, offer.bonusPer + (offer.isAlreadySeeVideo ? offer.videoPer : 0));
    return offer;
}

// Must follow ResetDungeonDataForPrestage, which sets the stage to 0 and resets the player's
// levels, and so would undo this.
void ApplyReturnLevel(int returnLv) {
    const PrestageLvUpMasterManager& levels = PrestageLvUpMasterManager::Instance();
    const PrestageLvUpMaster& level = levels.Get(returnLv);
    // Level 0, or one that the player does not own, leaves the run at the stage and levels of the
    // reset.
    if (returnLv > 0 && returnLv <= PrestageRecord::GetPrestageLv()) {
        Progress::SetCurrentStage(level.return_stage);
        Progress::SetPlayerLv(PLAYER_STATUS_TYPE::attack, level.init_player_lv);
    }
    const bool isVeteran = Progress::GetDefaultDungeonMaxStage() >= levels.GetLvUpAvailableMinStage();
    // For a veteran who returns to a level with a `return_stage` of 200, the next prestige opens
    // at 200 + 300 = 500; from level 0 it opens at 300.
    const int runStart = returnLv > 0 ? level.return_stage : 0;
    PrestageRecord::SetPrestageAvailableStage(isVeteran ? runStart + veteranRunLength
                                                        : Dungeon().prestage_available_stage);
}

} // namespace

GameMoney::TYPE PrestageManager::GetPrestageRewardType() {
    const std::string& type = Dungeon().prestage_reward_type;
    return type == "RELIC" ? RELIC : type == "DUNGEON_PT" ? DUNGEON_PT : NONE;
}

int PrestageManager::CurrentDungeonPrestageAvailableStage() {
    // The saved stage counts in the default dungeon alone, the one for which ApplyReturnLevel
    // writes it. Elsewhere, or while it is 0, the table's stage applies.
    const int saved = Dungeon().is_default ? PrestageRecord::GetPrestageAvailableStage() : 0;
    return saved != 0 ? saved : Dungeon().prestage_available_stage;
}

bool PrestageManager::IsCanPrestage() {
    const int stage = Progress::GetCurrentStage();
    // The saved threshold may lie below the dungeon's own, so both are tested and the higher one
    // decides.
    return stage >= Dungeon().prestage_available_stage && stage >= CurrentDungeonPrestageAvailableStage() &&
           PrestageRecord::GetPrestageRemainSec() <= 0;
}

void PrestageManager::ResetDungeonDataForPrestage(int dungeonId, int startStage) {
    Progress::SetCurrentStage(startStage, dungeonId);
    StageManager::ClearCurrentStageData(dungeonId);
    StageManager::ClearBossLoseVideoUseCount(dungeonId);
    StageManager::ClearLastLoseStage(dungeonId);
    StageManager::UpdateStageRecordUpdateNoticeStage(dungeonId);
    GameMoney::Set(0, MONEY, dungeonId);
    Progress::ResetAllPlayerLv(dungeonId);
    SkillManager::Instance().ResetAllSkillStatus(dungeonId);
    PopManager::ResetAllPopData(dungeonId);
    // Clearing the flag makes a watched video count for one prestige, and the new date starts the
    // next cool-down. The prestige level and the saved threshold are left alone.
    PrestageRecord::SetPrestageVideoState(false, dungeonId);
    PrestageRecord::UpdateLastPrestageDate(dungeonId);
}

void PrestageManager::ShowPrestageDialog() {
    // A running cool-down does not stop the dialog, which then offers the timer reset in place of
    // the prestige buttons.
    if (Progress::GetCurrentStage() < Dungeon().prestage_available_stage) return;
    const PrestageOffer offer = CurrentOffer();
    PrestageMenuDialog::CreateInstance().SetData(offer).Show(
        [this, offer](PrestageMenuDialog::RESULT_TYPE choice, int returnLv) { OnChoice(offer, choice, returnLv); });
}

void PrestageManager::OnChoice(const PrestageOffer& offer, PrestageMenuDialog::RESULT_TYPE choice, int returnLv) {
    using enum PrestageMenuDialog::RESULT_TYPE;
    switch (choice) {
    case CANCEL: break;
    case NORMAL:
    // The amount goes on undoubled, since ExecPrestage does the doubling.
    case DOUBLE: ExecPrestage(offer.rewardType, offer.sumNum, choice == DOUBLE, returnLv, offer.bonusCrystalNum); break;
    case TIME_RESET:
        // If the crystals cannot be spent, the cool-down stays and the dialog is not opened again.
        if (!GameMoney::Use(offer.timeResetPrice, IAP_ITEM)) break;
        PrestageRecord::ForceResetLastPrestageDate();
        ShowPrestageDialog();
        break;
    case VIDEO:
        PrestageRecord::SetPrestageVideoState(true);
        // The flag is saved by now, so the reopened dialog counts the video's percentage and no
        // longer offers the video.
        MenuDialog::SimpleShow(Text("DIALOG_VIDEO_DONE_TITLE"), Text("UI_DIALOG_PRESTAGE_VIDEO_DONE_P", offer.videoPer),
                               MenuDialog::SIZE::NORMAL, [this] { ShowPrestageDialog(); });
        break;
    }
}

Routine PrestageManager::ExecPrestage(GameMoney::TYPE rewardType, int amount, bool isDouble, int returnLv,
                                      int bonusCrystalNum) {
    // Never released: the scene ends first.
    StagePause::Hold("PRESTAGE_ANIMATION", StagePause::modal);
    GlobalMenuManager::Instance().ForceHideShowingMenuPanel();
    StageManager::Instance().isForceBossTimerStop = true;
    StageManager::Instance().GiveWayToPrestage();
    EnemyManager::Instance().SetEnemyNotExistState();

    // Multiplied as a double, because 2 * 1,500,000,000 would overflow a 32-bit int; SaturateToInt
    // then brings the result back into range.
    const int doubled = SaturateToInt(2.0 * amount);
    if (rewardType != NONE) {
        NotificationPanel::ShowCenterOver(
            PrestageCeremony::drawnAt, Text("UI_PRESTAGE_EXEC_PANEL_TITLE"),
            Text("UI_PRESTAGE_EXEC_PANEL_BODY", ThousandsText(isDouble ? doubled : amount)) + "\n" +
                Text("UI_PRESTAGE_EXEC_PANEL_BODY_BONUS_CRYSTAL", ThousandsText(bonusCrystalNum)));
    }
    // Done while the run still exists, as the reset below clears the pop data.
    PopManager::Instance().ForceTapAllTapObj();
    // The reward and the wipe wait for the end of the ceremony, when its white cover hides the
    // field.
    co_await PlayPrestageAnimation();

    if (rewardType != NONE) {
        // The crystals for doubling are taken here and not at the click. If they cannot be spent,
        // the plain amount is paid.
        const bool isPaid = isDouble && GameMoney::Use(DoublePrice(), IAP_ITEM);
        GameMoney::Add(isPaid ? doubled : amount, rewardType);
    }
    GameMoney::Add(bonusCrystalNum, IAP_ITEM);
    Progress::AddPrestageCount();
    LogManager::AddLog(LogManager::PRESTAGE, 1);
    // Sent before the reset, which saves a new date and would bring the passed time down to about
    // zero.
    AnalyticsManager::SendRestartStage(isDouble, Seconds(PrestageRecord::GetPassedSecFromLastPrestageData()));

    ResetDungeonDataForPrestage(Progress::GetCurrentDungeonId(), 0);
    if (Dungeon().is_default) ApplyReturnLevel(returnLv);
    co_await LeaveScene();
}

Routine PrestageManager::PlayPrestageAnimation() {
    AudioManager::Instance().StopBgm();
    Spawn<PrestageCeremony>();
    co_await PrestageCeremony::length;
}

Routine PrestageManager::LeaveScene() {
    AdManager::Instance().HideBanner();
    // A playable story takes the place of the interstitial ad. Without one, the scene changes half
    // a second after the ad is asked for.
    if (StoryFlow::IsExistPlayableStory(SceneManager::FROM_TYPE::PRESTAGE)) {
        StageManager::Instance().OnSceneChange();
    } else {
        AdManager::Instance().ShowInterstitial();
        co_await 0.5s;
    }
    SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::PRESTAGE);
}
