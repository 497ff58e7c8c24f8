/*
 * Builds and plays the announcement of a newly opened story. Show fills in the servant's details,
 * keeps the callback, and starts the sound, the confetti and the tweens; once animationDuration
 * has passed, the hidden button grows into view. The first press hands control to the kept
 * callback. FadeOut is a separate step, which ends the canvas and then reports back.
 */
#include "story/replay/character_story_open_canvas.h"

#include "app/audio/audio_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "collection/servant/servant_looks.h"
#include "collection/servant/servant_master.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"
#include "foundation/master/string_master.h"

namespace {

constexpr Seconds animationDuration = 1s;
constexpr float raysSide = 900;
constexpr float illustWidth = 360;
constexpr float buttonWidth = 320;
constexpr float shadeAlpha = 0.94f;

} // namespace

CharacterStoryOpenCanvas::CharacterStoryOpenCanvas()
    : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}) {
    rays = ui::Icon("Sprite/ui/rays", raysSide).Tint(theme.gold).At(Anchor::Center);
    illust = Make<ServantLargeIllust>().Width(illustWidth);
    buttonBox = ui::Button(Text("UI_STORY_CHARACTER_OPEN_PLAY"), theme.primary)
                    .Width(buttonWidth)
                    .Named("watch")
                    .OnClick([this] { OnButtonClick(); });
    buttonBox->visible = false;

    Label& heading = ui::Label(Text("UI_STORY_CHARACTER_OPEN_TITLE"), theme.display).Ink(theme.gold);
    heading.Pin(Anchor::Bottom, Anchor::Top, {0, theme.gapLarge});
    Box& column =
        ui::Column(ui::Stack(rays, illust, heading), servantName = ui::Label(theme.outlined).FontSize(theme.title.size),
                   storyDescription = ui::Label().Centered(), buttonBox);
    Add(ui::Cover(column.Centered().Gap(theme.gapLarge).Width(theme.dialogWidth))
            .Tint(theme.backdrop.WithAlpha(shadeAlpha)));
}

void CharacterStoryOpenCanvas::SetData(const ServantMaster& servantMaster, std::size_t storyIndex) {
    // An index beyond the list gives level 0 instead of reading past its end.
    const int level = storyIndex < servantMaster.story_levels.size() ? servantMaster.story_levels[storyIndex] : 0;
    illust->UpdateIllust(servantMaster);
    servantName->SetText(StringMasterManager::GetServantName(servantMaster.servant_id));
    storyDescription->SetText(Text("UI_STORY_CHARACTER_OPEN_DESC", level));
}

void CharacterStoryOpenCanvas::Show(const ServantMaster& servantMaster, std::size_t storyIndex,
                                    std::function<void()> callback) {
    SetData(servantMaster, storyIndex);
    nextButtonClickCallback = std::move(callback);
    AudioManager::Instance().PlaySe("unlock");
    ParticleEffect::PlayOnce(*this, "confetti").scale = Vec2(canvasUnitsPerWorldUnit);
    // The starting values must be in place before the tweens below, which name only where they
    // end.
    alpha = 0;
    illust->scale = Vec2(0);
    Tween(*this).FadeTo(1, 0.25s);
    Tween(illust).ScaleTo(1, 0.5s).Ease(Ease::OutBack);
    // A whole turn at a steady rate ends where it began, so the loop shows no seam.
    Tween(rays).RotateBy(-360, 16s).Ease(Ease::Linear).Loops();
    After(animationDuration, [this] { ShowButtonBox(); });
}

void CharacterStoryOpenCanvas::ShowButtonBox() {
    buttonBox->visible = true;
    buttonBox->scale = Vec2(0);
    Tween(buttonBox).ScaleTo(1, 0.25s).Ease(Ease::OutBack);
}

void CharacterStoryOpenCanvas::OnButtonClick() {
    // The callback is moved out before it is called. A second press then finds nothing, and the
    // local copy stays alive even if the call replaces the member or removes this canvas.
    if (const auto callback = std::exchange(nextButtonClickCallback, nullptr)) callback();
}

void CharacterStoryOpenCanvas::FadeOut(std::function<void()> callback) {
    // The fade starts from half rather than from the current alpha, so a fully shown canvas drops
    // to 0.5 at once and vanishes over the next half second.
    alpha = 0.5f;
    Tween(*this).FadeTo(0, 0.5s).Call([this, callback = std::move(callback)] {
        Destroy();
        if (callback) callback();
    });
}
