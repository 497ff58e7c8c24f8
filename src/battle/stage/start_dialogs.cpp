#include "battle/stage/start_dialogs.h"

#include "battle/clock/stage_pause.h"
#include "battle/stage/battle_mode.h"

namespace start_dialogs {
namespace {

constexpr const char* forceProgress = "STAGE_FORCE_PROGRESS";

bool OfferTutorialGacha() {
    // TODO(economy): while UserBasicData offers it and its gacha row exists, a dialog of "UI_TUTORIAL_GACHA_DIALOG"
    // whose button calls GachaManager's ShowTutorialGachaPanel; true when shown.
    return false;
}

bool OfferReview() {
    // TODO(app): the review prompt; true when it opens now.
    return false;
}

void ShowNews() {
    // TODO(quests): return here while the bounty or the hard-quest menu is showing, or is about to open itself.
    // TODO(app): the news pop-up of limited content.
}

} // namespace

void OnSceneStart(const BattleMode& mode) {
    StagePause::Hold(forceProgress, StagePause::panel);
    const bool dialogsAllowed = mode.IsDungeon() && !OfferTutorialGacha();
    const bool bonusShown = CheckMonthBonus(dialogsAllowed);
    const bool newsAllowed = dialogsAllowed && !bonusShown && !OfferReview();
    StagePause::Release(forceProgress);
    if (newsAllowed) ShowNews();
}

void CheckServerNotices() {
    // TODO(app): the server's special-dialog check, then its news pop-up.
}

void OnStageStart() {
    // TODO(app): the special-dialog check for "STAGE_START".
}

bool CheckMonthBonus(bool) {
    // TODO(economy): the 30-day pass's check, which says whether it showed a dialog.
    return false;
}

void CheckLoginBonus(const BattleMode& mode) {
    if (!mode.IsDungeon()) return;
    // TODO(economy): the login bonus's check, while that is available.
}

} // namespace start_dialogs
