/*
 * Carries a quest from the request to start it, through a scene reload, to its end. A start passes
 * the deck confirmation and the date check, then saves the quest's id and level while the screen
 * is dark. The next scene's OnCreate reads them back to apply the effects and show the info bar. A
 * clear or a failure looks up the running level, resets the save and lets the manager of the
 * quest's type trigger the closing reload, while the exit button resets and reloads directly.
 */
#include "quests/quest/quest_manager.h"

#include "app/dialogs/menu_dialog.h"
#include "battle/clock/stage_pause.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_manager.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/date_util.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "quests/quest/quest_master.h"
#include "quests/quest/special_battle.h"

namespace {

constexpr const char* currentIdKey = "CURRENT_QUEST_ID_SAVE_KEY";
constexpr const char* currentLvKey = "CURRENT_QUEST_LV_SAVE_KEY";

std::string BestLvKey(int questId) {
    return "QUEST_LV_SAVE_KEY" + std::to_string(questId);
}

const QuestMaster& CurrentQuest() {
    return QuestMasterManager::Instance().Get(QuestManager::GetCurrentQuestId());
}

} // namespace

int QuestManager::GetCurrentQuestId() {
    return SaveWrapper::GetInt(currentIdKey);
}

int QuestManager::GetCurrentQuestLv() {
    return SaveWrapper::GetInt(currentLvKey);
}

std::string QuestManager::GetCurrentQuestType() {
    return CurrentQuest().quest_type;
}

void QuestManager::SetCurrentQuestId(int questId) {
    SaveWrapper::SetInt(currentIdKey, questId);
}

void QuestManager::SetCurrentQuestLv(int level) {
    SaveWrapper::SetInt(currentLvKey, level);
}

int QuestManager::GetQuestLv(int questId) {
    return SaveWrapper::GetInt(BestLvKey(questId));
}

// Replaying a lower level costs no progress: with a best of 5, a clear of level 2 writes nothing.
void QuestManager::SetQuestLv(int questId, int level) {
    if (level > GetQuestLv(questId)) SaveWrapper::SetInt(BestLvKey(questId), level);
}

void QuestManager::OnCreate() {
    if (!IsDuringQuest()) return;
    StatusManager::Instance().AddEffectList(StatusEffect::FROM_TYPE::QUEST, EFFECT_SET_ID_FROM_QUEST,
                                            CurrentQuest().Effects());
    special_battle::ShowInfoBar(CurrentQuest().Name(), Guard([this] { OnQuestExitButtonClick(); }));
}

// The confirmation's handler holds `quest` and `level` by reference, so both must stay alive until
// the player has answered.
void QuestManager::QuestStart(const QuestMaster& quest, const QuestLevelMaster& level, int startStage,
                              std::function<void(bool)> callback) {
    ServantManager::Instance().ConfirmServantDeckStateFromEffectDataList(
        quest.Effects(), [&quest, &level, startStage, callback = std::move(callback)](bool go) {
            if (!go) return;
            // Tested after the confirmation, not before it, because the quest can close while the
            // player is still deciding.
            if (DateUtil::IsAvailableDate(quest) && DateUtil::IsAvailableDayOfTheWeek(quest.day_of_the_week_sum)) {
                ExecStartQuest(quest, level, startStage);
                // The save is written in the fade's callback, so the owner should not rely on the
                // current quest id being the new one at this point.
                callback(true);
            } else {
                MenuDialog::SimpleShow(Text("DIALOG_DUNGEON_DATE_END_BODY"), MenuDialog::SIZE::NORMAL,
                                       [callback] { callback(false); });
            }
        });
}

void QuestManager::ExecStartQuest(const QuestMaster& quest, const QuestLevelMaster& level, int startStage) {
    // The lambda runs once the fade is done, when the caller's references may be gone. It
    // therefore keeps the id and a full copy of the level row.
    special_battle::FadeAndReload(STAGE_STATE_FLAG_NAME, [questId = quest.quest_id, level, startStage] {
        SetCurrentQuestId(questId);
        SetCurrentQuestLv(level.level);
        DungeonManager::ExecMoveDungeonForQuest(level.dungeon_id, true, startStage);
    });
}

void QuestManager::DebugForceStartQuest(const QuestMaster& quest, const QuestLevelMaster& level, int startStage) {
    if (Define::DEBUG_MODE()) ExecStartQuest(quest, level, startStage);
}

void QuestManager::Finish(bool isClear) {
    if (!IsDuringQuest()) return;
    // Has to come before SetQuestEndState, which sets both saved numbers to 0 and would leave
    // nothing to look up.
    const QuestLevelMaster& level = QuestLevelMasterManager::Instance().Get(GetCurrentQuestId(), GetCurrentQuestLv());
    const QuestMaster& quest = QuestMasterManager::Instance().Get(level.quest_id);
    // Resetting the save before any reward is handled also makes a second call return at the
    // IsDuringQuest check, so one battle cannot end twice.
    SetQuestEndState();

    // Only normal quests record a best level here; a hard quest passes its rows to its own
    // manager. Each branch hands over ExecQuestEndAnimation as the step that reloads the scene.
    if (quest.IsHard()) {
        HardQuestManager& owner = HardQuestManager::Instance();
        isClear ? owner.OnQuestClear(quest, level, ExecQuestEndAnimation)
                : owner.OnQuestFailure(quest, level, ExecQuestEndAnimation);
    } else if (isClear) {
        SetQuestLv(quest.quest_id, level.level);
        NormalQuestManager::OnQuestClear(level, ExecQuestEndAnimation);
    } else {
        NormalQuestManager::OnQuestFailure(ExecQuestEndAnimation);
    }
}

void QuestManager::OnQuestExitButtonClick() {
    MenuDialog::CreateInstance()
        .SetData("", Text("DIALOG_DUNGEON_EXIT_BODY"), {Text("UI_BUTTON_CANCEL"), Text("UI_BUTTON_DUNGEON_EXIT")},
                 false)
        .Show([](int pressed) {
            // The battle may have ended while this dialog was open, so the state is asked again;
            // otherwise the end would run twice. Leaving this way skips Finish, so no manager is
            // told of a clear or a failure.
            if (pressed != MenuDialog::ok || !IsDuringQuest()) return;
            SetQuestEndState();
            ExecQuestEndAnimation();
        });
}

void QuestManager::SetQuestEndState() {
    ResetCurrentQuestId();
    ResetCurrentQuestLv();
    DungeonManager::ExecMoveToDefaultDungeon();
}

void QuestManager::ExecQuestEndAnimation() {
    special_battle::FadeAndReload(STAGE_STATE_FLAG_NAME);
}

void QuestManager::StopStageState() {
    // The fade in FadeAndReload pauses under this same name, so the two holds cannot be told apart
    // by their reason.
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::panel);
}

void QuestManager::ResumeStageState() {
    StagePause::Release(STAGE_STATE_FLAG_NAME);
}
