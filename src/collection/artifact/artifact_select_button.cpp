/*
 * Shows one artifact, a vacant deck frame, or a frame locked until a stage, all in the same
 * button. The two factories make ready buttons: the one that takes a level calls the one that
 * labels with the name, then replaces the label. The setters restyle an existing button, and each
 * first clears the lock and stage text, so a reused button carries nothing over from a closed
 * frame.
 */
#include "collection/artifact/artifact_select_button.h"

#include "collection/artifact/artifact_roster.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"

namespace {

constexpr float openStageFontSize = 16;

} // namespace

ArtifactSelectButton::ArtifactSelectButton(float side) : SelectButton(side) {
    portrait->Add(lockImage = ui::Icon("Sprite/ui/lock", theme.iconSmall).At(Anchor::Center, {0, theme.gap}));
    portrait->Add(openStageText = ui::Label(theme.outlined).FontSize(openStageFontSize).Centered().MaxWidth(side));
    openStageText->At(Anchor::Bottom, {0, theme.gap});
    SetNormalState();
}

ArtifactSelectButton& ArtifactSelectButton::GetSelectButton(int artifactId, int artifactLv,
                                                            std::function<void(int, int)> clickCallback) {
    // This wrapper is never empty, even around an empty callback. The test below is therefore on
    // clickCallback itself, and null is passed on so that the button stays disabled.
    const std::function<void(int)> press = [=](int pressedId) { clickCallback(pressedId, artifactLv); };
    ArtifactSelectButton& button = GetSelectButton(artifactId, clickCallback ? press : nullptr);
    button.SetText(Text("UI_STATUS_LV_NUM", artifactLv));
    return button;
}

ArtifactSelectButton& ArtifactSelectButton::GetSelectButton(int artifactId, std::function<void(int)> clickCallback) {
    auto& button = Make<ArtifactSelectButton>();
    button.SetArtifactImages(ArtifactMasterManager::Instance().Get(artifactId));
    button.SetId(artifactId);
    button.SetText(StringMasterManager::GetArtifactName(artifactId));
    button.text->Wrap();
    button.Interactable(clickCallback != nullptr).OnClick([=] { clickCallback(artifactId); });
    return button;
}

void ArtifactSelectButton::SetArtifactImages(const ArtifactMaster& master) {
    // Stores the new id and compares the old one in a single step, so a repeated call for the same
    // artifact loads no sprites again.
    if (std::exchange(_imageId, master.artifact_id) == master.artifact_id) return;
    name = "artifact_" + std::to_string(_imageId);
    AssetBundleCache& cache = AssetBundleCache::Instance();
    SetBgImage(cache.LoadArtifactIconBackground(master.bg_sprite_id));
    SetImage(cache.LoadArtifactIcon(master.artifact_id));
    SetFrameImage(cache.LoadArtifactIconFrame(master.frame_sprite_id));
    SetRarity(master.rarity);
}

void ArtifactSelectButton::SetSelectButtonData(const UserArtifactData& artifact, bool isPlayChangeAnimation) {
    SetNormalState();
    SetArtifactImages(*artifact.masterData);
    SetText(Text("UI_STATUS_LV_NUM", artifact.lv));
    SetId(artifact.masterData->artifact_id, isPlayChangeAnimation);
    // SetVacant turns presses off, so a frame that is filled again has to turn them back on.
    Interactable(true).lvUpMarkObj->SetActive(false);
}

void ArtifactSelectButton::SetVacant() {
    SetNormalState();
    SetEmpty();
    Named("vacant").Interactable(false).SetId(0);
}

void ArtifactSelectButton::SetNormalState() {
    lockImage->SetActive(false);
    openStageText->SetActive(false);
}

void ArtifactSelectButton::SetNotOpenState(int stage) {
    // SetVacant hides the lock and the stage text and sets its own name and id, so it has to run
    // before the lines that replace them.
    SetVacant();
    Named("closed").SetId(none);
    lockImage->SetActive(true);
    openStageText->Active(true).SetText(Text("UI_ARTIFACT_FRAME_OPEN_STAGE", stage));
}
