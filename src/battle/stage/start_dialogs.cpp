/*
 * Lets at most one dialog open at scene start by passing a permission down a chain: whatever shows
 * itself closes the way for those after it. OnSceneStart runs the chain under a stage pause and
 * leaves the news for last, after the release. The other entry points are separate moments that
 * hand over to their managers.
 */
#include "battle/stage/start_dialogs.h"

#include "app/dialogs/menu_dialog.h"
#include "app/news/news_manager.h"
#include "app/news/server_news_manager.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/stage/battle_mode.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "economy/pass/monthly_bonus.h"
#include "foundation/save/user_basic_data.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/hard_quest/hard_quest_manager.h"

namespace start_dialogs {
namespace {

constexpr const char* forceProgress = "STAGE_FORCE_PROGRESS";

bool OfferTutorialGacha() {
    constexpr int gachaId = UserBasicData::TUTORIAL_GACHA_ID;
    if (!UserBasicData::Instance().GetEnableTutorialGacha()) return false;
    // The record's own id is compared because Get returns a record in any case; a different id
    // means that the table has no such gacha.
    if (GachaMasterManager::Instance().Get(gachaId).gacha_id != gachaId) return false;
    MenuDialog::CreateInstance().SetData(Text("UI_TUTORIAL_GACHA_DIALOG")).ShowInTurn([](int) {
        GachaManager::Instance().ShowTutorialGachaPanel(gachaId);
    });
    return true;
}

void ShowNews() {
    // The news gives way to a hard quest or bounty menu that is open or about to open by itself.
    if (HardQuestManager::Instance().IsOpened() || HardQuestManager::ShowMenuAfterStageLoaded()) return;
    if (BountyManager::Instance().IsOpened() || BountyManager::GetIsForceShowMenu()) return;
    NewsManager::Instance().CheckAndShowPopUpNews();
}

} // namespace

void OnSceneStart(const BattleMode& mode) {
    StagePause::Hold(forceProgress, StagePause::panel);
    // The order of the operands matters: in a mode the gacha is not even offered, and an offer
    // made takes the permission from all that follows.
    const bool dialogsAllowed = mode.IsDungeon() && !OfferTutorialGacha();
    // Called even without permission, as the bonus's effect must be refreshed in every mode.
    const bool bonusShown = CheckMonthBonus(dialogsAllowed);
    // The review prompt opens as a side effect of being asked, so it stands behind the two
    // conditions that can rule it out.
    const bool newsAllowed = dialogsAllowed && !bonusShown && !SpecialDialogManager::OpenReviewDialogIfNeeded();
    StagePause::Release(forceProgress);
    if (newsAllowed) ShowNews();
}

void CheckServerNotices() {
    SpecialDialogManager::Instance().CheckAndDispServerDialog();
    ServerNewsManager::Instance().CheckAndShowPopUpNews();
}

void OnStageStart() {
    SpecialDialogManager::Instance().CheckAndDispDialog(SpecialDialogManager::TIMING_TYPE::STAGE_START);
}

bool CheckMonthBonus(bool dialogAllowed) {
    return MonthlyBonus::CheckMonthlyBonusState(dialogAllowed);
}

void CheckLoginBonus(const BattleMode& mode) {
    if (mode.IsDungeon() && LoginBonusManager::IsLoginBonusAvailable()) LoginBonusManager::Instance().CheckLoginBonus();
}

} // namespace start_dialogs
