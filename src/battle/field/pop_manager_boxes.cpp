// The part of `PopManager` that drops reward boxes.

#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"

void PopManager::PaceBoxes() {
    const BoxPacing::Stage stage{StageManager::Instance().IsCurrentStageTimeBattle(), StageManager::IsWaitingRevenge()};
    if (const std::optional<AD_BOX_TYPE> due = boxes.Advance(Time::Delta(), stage)) PopBox(*due);
}

void PopManager::ForcePopVideoBox(std::string_view type) {
    PopBox(BoxPacing::ChooseVideoBox(type));
}

void PopManager::PopVideoBoxIfNotExist(std::string_view type) {
    if (!boxes.HasVideoBox()) ForcePopVideoBox(type);
}

void PopManager::PopInterstitialBox() {
    PopBox(AD_BOX_TYPE::INTERSTITIAL);
}

void PopManager::ForcePopShareBox() {
    PopBox(AD_BOX_TYPE::SHARE);
}

void PopManager::CheckAndPopShareBox() {
    if (BoxPacing::IsShareBoxDue()) ForcePopShareBox();
}

void PopManager::PopNoAdBox() {
    PopBox(AD_BOX_TYPE::NO_AD);
}

void PopManager::PopBox(AD_BOX_TYPE type) {
    // TODO(battle): drop the box, and preload its ad.
    boxes.Add(type);
}
