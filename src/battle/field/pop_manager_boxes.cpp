// The part of `PopManager` that drops reward boxes.

#include "app/ads/ad_manager.h"
#include "battle/boxes/ad_box_obj.h"
#include "battle/field/field_layout.h"
#include "battle/field/field_objects.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"

// Hands the frame time and the state of the stage to the pacing, which names at most one box for
// this frame. Update calls it only in a dungeon and while video boxes are switched on.
void PopManager::PaceBoxes() {
    const BoxPacing::Stage stage{StageManager::Instance().IsCurrentStageTimeBattle(), StageManager::IsWaitingRevenge()};
    if (const std::optional<AD_BOX_TYPE> due = boxes.Advance(Time::Delta(), stage)) PopBox(*due);
}

void PopManager::ForcePopVideoBox(std::string_view type) {
    // ChooseVideoBox settles the type first, so PopBox gets a definite kind of box.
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
    DropFieldObject(AdBoxObj::TagOf(type), field::defaultPopPos, POP_OBJ_DROP_TYPE::AD_BOX);
    // Boxes are counted here and not through PopCounted, so they take no room from the balls.
    // MinusAdBoxObjNum must balance this when the box leaves.
    boxes.Add(type);
    // Loading starts with the drop, ahead of any press on the box. Share and no-ad boxes request
    // nothing.
    if (type == AD_BOX_TYPE::VIDEO_NORMAL || type == AD_BOX_TYPE::VIDEO_SPECIAL) AdManager::Instance().PreloadVideoAd();
    if (type == AD_BOX_TYPE::INTERSTITIAL) AdManager::Instance().PreloadInterstitialAd();
}
