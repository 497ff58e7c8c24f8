/*
 * Builds a feature's tile and keeps its look in step with four pieces of state: the action, the
 * locked text, the status text and the opening stage. Each of their setters stores its value and
 * calls Refresh, which works out the look anew from all four, so they may be called in any order.
 * The ribbon stands apart and is written to directly. For the line at the foot, a lock outranks
 * the stage hint, the hint outranks the status, and the description fills in when there is none of
 * them.
 */
#include "app/labo/labo_tile.h"

#include "app/effects/sprite_tween.h"
#include "engine/core/text.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"

namespace {

constexpr float tileHeight = 248;
constexpr float pictureSide = 116;
constexpr float lightSide = 170;
constexpr float lightAlpha = 0.55f;
constexpr float noteHeight = 54;
constexpr float noteSize = 18;
constexpr Seconds turnOfTheRays = 40s;

} // namespace

LaboTile::LaboTile(std::string_view buttonName, Color glowColor) : Button(theme.tile) {
    const std::string id(buttonName);
    // "bounty" gives the text keys "UI_LABO_BOUNTY" and "UI_LABO_BOUNTY_DESC", while the picture
    // and the tile's own name use the id as it was given.
    const std::string key = "UI_LABO_" + text::ToUpper(id);
    description = Text(key + "_DESC");

    Image& rays = ui::Icon("Sprite/ui/rays", lightSide).Tint(glowColor);
    rays.Attach<SpriteTween>(0.f, -360.f, turnOfTheRays);
    light = ui::Stack(rays, ui::Icon("Sprite/ui/glow", lightSide).Tint(glowColor)).At(Anchor::Center);
    light->alpha = lightAlpha;
    picture = ui::Icon(SpriteLoader::LoadResourceIcon("labo_" + id), pictureSide).At(Anchor::Center);
    padlock = ui::Icon("Sprite/ui/lock").At(Anchor::Center);
    ribbon = ui::Tag("").At(Anchor::Bottom).Active(false);
    note = ui::Label(theme.caption).FontSize(noteSize).Centered().Height(noteHeight);

    Content().Add(ui::Lines(ui::Stack(light, picture, padlock, ribbon).Grow(),
                            ui::Label(Text(key), theme.heading).Centered(), note)
                      .Grow()
                      .FillHeight());
    Named(id).Height(tileHeight).Padding(theme.gapSmall, theme.gap).With(mark = ui::AttentionBadge());
    // Has to come last, as Refresh writes through the handles set above, the mark's among them.
    Refresh();
}

void LaboTile::Connect(Behaviour& owner, std::function<void()> open) {
    action = owner.Guard(std::move(open));
    Refresh();
}

void LaboTile::Open() {
    // Calling an empty std::function throws, and Refresh makes the tile interactable only once
    // there is an action.
    if (IsInteractable()) action();
}

void LaboTile::SetRibbon(std::string text) {
    ribbon->ShowText(std::move(text));
}

void LaboTile::SetStatusText(std::string text) {
    status = std::move(text);
    Refresh();
}

void LaboTile::SetLockedText(std::string text) {
    lockedText = std::move(text);
    Refresh();
}

void LaboTile::SetOpeningStage(int stage) {
    openingStage = stage;
    Refresh();
}

void LaboTile::Refresh() {
    const bool locked = !lockedText.empty();
    SetInteractable(action && !locked);
    padlock->SetActive(locked);
    picture->Tint(locked ? theme.dimmed : theme.white);
    light->visible = mark->visible = !locked;
    if (locked) {
        note->SetText(lockedText).Ink(theme.inkMuted);
        // The status and the stage are kept while locked, so they show again as soon as the locked
        // text is emptied.
        return;
    }
    // With an opening stage of 300, a best stage of 299 shows the hint and 300 no longer does.
    const bool opensLater = openingStage > 0 && GlobalSaveDataManager::GetDefaultDungeonMaxStage() < openingStage;
    const std::string line = opensLater ? Text("UI_LABO_OPENS_AT_STAGE", openingStage) : status;
    note->SetText(line.empty() ? description : line).Ink(line.empty() ? theme.inkMuted : theme.gold);
}
