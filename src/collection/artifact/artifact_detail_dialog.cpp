/*
 * Builds the detail sheet of one artifact and carries out what its buttons ask for. The
 * constructor lays out the widgets but leaves the effect lists empty; `GetDetailDialog` then fills
 * them through `UpdateDetailDialogData`, so a sheet is complete when it comes from there.
 * `ShowOwnCopy` adds the callback that leads to `CarryOut`, which changes the deck or the saved
 * level and fills the sheet again after an attempt to level up.
 */
#include "collection/artifact/artifact_detail_dialog.h"

#include <algorithm>

#include "app/dialogs/scroll_help_dialog.h"
#include "app/widgets/marks.h"
#include "app/widgets/text_lines.h"
#include "collection/artifact/artifact_manager.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"

namespace {

constexpr float stageHeight = 250;
constexpr float imageSide = 190;
constexpr float haloSide = 380;
constexpr float hoverHeight = 10;

void ShowHelpDialog() {
    Spawn<ScrollHelpDialog>(Text("UI_ARTIFACT_HELP_TITLE"))
        .AddSection(Text("UI_ARTIFACT_MAIN_EFFECT"), Text("UI_ARTIFACT_HELP_MAIN"))
        .AddSection(Text("UI_ARTIFACT_PASSIVE_EFFECT"), Text("UI_ARTIFACT_HELP_PASSIVE"))
        .AddSection(Text("UI_DETAIL_LV_UP"), Text("UI_DETAIL_HELP_LV_UP"))
        .AddSection(Text("UI_DETAIL_HELP_BOOST_HEAD"), Text("UI_DETAIL_HELP_BOOST"))
        .Initialize();
}

/// What the main damage bonus comes to at the highest level; empty when there is none.
std::string MaxAttackHint(const ArtifactMaster& master, std::string_view color) {
    // Builds the effects anew for the highest level, since those on the sheet belong to the level
    // shown. The first bonus of this type is the one quoted.
    const auto effects = ArtifactManager::GetUserArtifactDataFromLv(master.artifact_id, master.max_lv).effectDataList;
    const auto found = std::ranges::find(effects, EffectType::PLAYER_NORMAL_DAMAGE_ADD, &EffectData::effect_type);
    return found == effects.end() ? "" : Text("ARTIFACT_MAX_ATTACK", color, found->effect_arg);
}

} // namespace

ArtifactDetailDialog::ArtifactDetailDialog(int artifactId, SelectMenuMode mode)
    : DetailDialog(DETAIL_DIALOG_TYPE::ARTIFACT, artifactId, mode) {
    const ArtifactMaster& master = ArtifactMasterManager::Instance().Get(id);
    SetTitle(StringMasterManager::GetArtifactName(master.artifact_id));
    SetRarity(master.rarity);
    AddHelpButton(ShowHelpDialog);

    image = ui::Icon(AssetBundleCache::Instance().LoadArtifactIcon(master.artifact_id), imageSide);
    descText->SetText(StringMasterManager::GetArtifactDesc(master.artifact_id)).Ink(theme.ink);
    stage->Background(theme.inset).Height(stageHeight);
    stage->Add(ui::Row(ui::Stack(Halo(master.rarity, haloSide), image), ui::Column(rarityNode, descText).Grow())
                   .Gap(theme.gapLarge));

    AddContent(
        ui::Section(Text("UI_ARTIFACT_MAIN_EFFECT")), spStatusText = EffectList(),
        passiveSection = ui::Column(ui::Section(Text("UI_ARTIFACT_PASSIVE_EFFECT")), passiveText = EffectList()));
}

ArtifactDetailDialog& ArtifactDetailDialog::GetDetailDialog(int artifactId, SelectMenuMode mode, int lv,
                                                            std::string notice) {
    auto& dialog = Spawn<ArtifactDetailDialog>(artifactId, mode);
    // Settles level 0 for a sample here, because `UpdateDetailDialogData` takes 0 as the saved
    // level. A sample opened with 0 is filled at level 1, an own copy keeps the 0 and gets its
    // saved level, and a given level such as 5 passes unchanged.
    dialog.UpdateDetailDialogData(lv == 0 && dialog.IsSample() ? 1 : lv);
    dialog.SetNotice(std::move(notice));
    Tween(dialog.image).MoveBy({0, hoverHeight}, 1.4s).Ease(Ease::InOutSine).Yoyo();
    return dialog;
}

void ArtifactDetailDialog::ShowOwnCopy(int artifactId, SelectMenuMode mode) {
    ArtifactDetailDialog& dialog = GetDetailDialog(artifactId, mode);
    // The callback holds the dialog by reference, so it must not outlive it.
    dialog.SetButtonClickCallback([&dialog](std::string_view buttonName) { dialog.CarryOut(buttonName); });
    dialog.Show();
}

void ArtifactDetailDialog::UpdateDetailDialogData(int level) {
    const UserArtifactData artifact =
        ArtifactManager::GetUserArtifactDataFromLv(id, level != 0 ? level : ArtifactManager::GetArtifactLv(id));
    SetLevel(artifact.lv, artifact.masterData->max_lv);
    // The highest level has no step after it, so the cost table is asked only below it.
    if (artifact.lv < artifact.masterData->max_lv) {
        const ArtifactCostTableMaster& step = artifact.NextStep();
        SetLvUpStep(step.resource_table_id, step.success_per, ArtifactManager::GetLvUpBonusAddSuccessPer(id));
    } else {
        SetLvMax();
    }
    spStatusText->SetText(StatusText(artifact, artifact.effectDataList));
    passiveText->SetText(StatusText(artifact, artifact.passiveEffectDataList));
    // Hides the heading together with the list, so that an artifact without passive effects shows
    // no empty section.
    passiveSection->SetActive(!artifact.passiveEffectDataList.empty());
}

std::string ArtifactDetailDialog::StatusText(const UserArtifactData& artifact,
                                             const std::vector<EffectData>& effects) const {
    const bool canGrow = artifact.lv < artifact.masterData->max_lv;
    std::vector<std::string> lines;
    for (const EffectData& effect : effects) {
        // The second argument is true just for an own copy below its highest level, while the
        // attack hint below is added in every mode.
        lines.push_back(EffectLine(effect, canGrow && IsOwnCopy()));
        if (canGrow && effect.effect_type == EffectType::PLAYER_NORMAL_DAMAGE_ADD) {
            lines.back() += MaxAttackHint(*artifact.masterData, plainColor);
        }
    }
    return text::Join(lines, "\n");
}

// No chance is rolled here: the name already tells the outcome, "lvup" for a success and
// "lvup_failure" for a failed try. Both spend the cost inside their condition, so when that
// returns false the branch is passed over and the sheet stays as it was.
void ArtifactDetailDialog::CarryOut(std::string_view buttonName) {
    ArtifactManager& manager = ArtifactManager::Instance();
    if (buttonName == "select") {
        manager.Equip(id);
    } else if (buttonName == "unEquip") {
        manager.UnEquip(id);
    } else if (buttonName == "lvup" && ArtifactManager::ExecLvUp(id)) {
        Tween(image).PunchScale(0.3f, 0.6s);
        // The new level is saved by now, so filling the sheet without a level shows it.
        // `RefreshDeck` is needed as well, because the registered effects still have the strength
        // of the old level.
        UpdateDetailDialogData();
        manager.RefreshDeck();
    } else if (buttonName == "lvup_failure" && ArtifactManager::UseLvUpCost(id)) {
        // The bonus is stored before the sheet is filled, so that the sheet shows the raised
        // chance. The level has not changed, so the effects stay registered and a redraw of the
        // panel is enough.
        ArtifactManager::AddLvUpBonusAddSuccessPer(id, AddSuccessPer());
        UpdateDetailDialogData();
        manager.UpdateMenuPanel();
    } else if (buttonName == "share") {
        Share("SHARE_TEXT_ARTIFACT", StringMasterManager::GetArtifactName(id), "artifact");
    }
}
