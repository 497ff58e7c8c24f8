#include "app/dialogs/menu_dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/scenes/scene_manager.h"
#include "foundation/device/store_review.h"
#include "foundation/save/save_wrapper.h"
#include "quests/beginner/beginner_mission_manager.h"

namespace {

constexpr std::string_view openedKey = "REVIEW_DIALOG_OPENED";
constexpr int yes = 2;

/// The titles of its buttons are the texts of the same key with "_NO" and "_YES".
MenuDialog::Callback Ask(MenuDialog& dialog, const std::string& key, void (*onYes)(), void (*onNo)() = nullptr) {
    dialog.SetData("", Text(key), {Text(key + "_NO"), Text(key + "_YES")}, false);
    return [onYes, onNo](int pressed) {
        if (const auto next = pressed == yes ? onYes : onNo) next();
    };
}

/// A question that follows an answer, at once.
void AskNext(const std::string& key, void (*onYes)()) {
    MenuDialog& dialog = MenuDialog::CreateInstance();
    dialog.Show(Ask(dialog, key, onYes));
}

} // namespace

bool SpecialDialogManager::OpenReviewDialogIfNeeded() {
    if (SaveWrapper::GetBool(openedKey) || !BeginnerMissionManager::IsCleared(1)) return false;
    OpenReviewDialog();
    return true;
}

void SpecialDialogManager::OpenReviewDialog() {
    SaveWrapper::SetBool(openedKey, true);
    // It comes of itself, after a draw or at the battle's start, so it waits for whatever else has opened.
    MenuDialog& dialog = MenuDialog::CreateInstance();
    dialog.ShowInTurn(Ask(dialog, "UI_REVIEW_HAVE_FUN_BODY", OpenConfirmReview, OpenConfirmFeedback));
}

void SpecialDialogManager::OpenConfirmFeedback() {
    AskNext("UI_REVIEW_FEEDBACK", [] { SceneManager::OpenHelp(); });
}

void SpecialDialogManager::OpenConfirmReview() {
    AskNext("UI_REVIEW_CONFIRM_REVIEW", [] { framework::Platform::GotoReview(); });
}
