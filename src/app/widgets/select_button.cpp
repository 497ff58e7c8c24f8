/*
 * Stacks a picture, its backdrop, a frame, stars and two small marks into one square with a label
 * beneath, and keeps them hidden until a setter calls for them. HideAll blanks the main layers and
 * the setters bring them back, so a button is filled after it is built or emptied. Two tweens move
 * the square as a whole, one by its scale and one by its rotation, so a swell and a shake can
 * overlap.
 */
#include "app/widgets/select_button.h"

#include <algorithm>

#include "app/effects/button_animation.h"
#include "engine/core/random.h"

namespace {

constexpr float starShare = 0.25f; // of the portrait's side
constexpr float textSize = 18;
constexpr float changeScale = 1.5f;

} // namespace

SelectButton::SelectButton(float side) : Chainable(theme.bare) {
    portrait = ui::Stack(bgImage = ui::Image(), image = ui::Image(), frameImage = ui::Image(),
                         rarityNode = ui::Stars(0, side * starShare).At(Anchor::Bottom, {0, -theme.gapSmall}),
                         lvUpMarkObj = ui::Icon("Sprite/ui/arrow_up", theme.iconTiny).Tint(theme.good),
                         costImage = ui::Icon(theme.iconTiny));
    lvUpMarkObj->At(Anchor::TopRight).Active(false);
    costImage->At(Anchor::TopLeft).Active(false);
    text = ui::Label().FontSize(textSize).Centered().KeepWords();
    // Beside the button's own content, which would grey.
    Add(ui::Column(portrait->Size(side).AlignX(Align::Center), text).Gap(theme.gapSmall));
    Attach<ButtonAnimation>(ButtonAnimation::BUTTON_TYPE::ICON);
    HideAll();
}

void SelectButton::SetId(int newId, bool playChangeAnimation) {
    // This compares with the old id, so it has to run before the assignment. Going from 3 to 7
    // swells; setting 3 again, going to 0, or setting the first id after construction does not.
    if (playChangeAnimation && newId != 0 && newId != id && id != none) PlayChangeAnimation();
    id = newId;
}

void SelectButton::PlayChangeAnimation() {
    if (!IsEnabled()) return;
    // Ends a swell still under way, so that two tweens do not pull at the same scale.
    utScale.Stop();
    portrait->scale = Vec2(changeScale);
    utScale = Tween(portrait).ScaleTo(1, 0.6s).Ease(Ease::OutBack);
}

void SelectButton::OnDisable() {
    Button::OnDisable();
    portrait->scale = Vec2(1);
}

void SelectButton::SetText(std::string value) {
    text->ShowText(std::move(value));
}

void SelectButton::SetImage(Sprite sprite) {
    // The flag is read at this moment, so isFlip has to be set before the picture is.
    image->Active(true).SetSprite(std::move(sprite)).style.flipX = isFlip;
    frameImage->SetActive(true);
    rarityNode->SetActive(true);
    // After HideAll the label comes back only if it still holds words.
    text->SetActive(!text->GetText().empty());
}

void SelectButton::SetFrameImage(Sprite sprite) {
    frameImage->Active(true).SetSprite(std::move(sprite));
}

void SelectButton::SetBgImage(Sprite sprite) {
    bgImage->Active(true).SetSprite(std::move(sprite));
}

void SelectButton::SetRarity(int count) {
    rarityNode->Active(true).SetCount(std::max(count, 1));
}

void SelectButton::SetEmpty() {
    HideAll();
    // The mirroring of the previous picture would otherwise stay on the placeholder.
    image->Active(true).SetSprite("Sprite/servant_icon/servant_icon_null").style.flipX = false;
    lvUpMarkObj->SetActive(false);
    _imageId = none;
}

void SelectButton::HideAll() {
    for (Image* layer : {image.Get(), frameImage.Get(), bgImage.Get()}) layer->SetActive(false);
    rarityNode->SetActive(false);
    text->SetActive(false);
}

void SelectButton::StartShake() {
    // Each differs a little, so that a row of them does not sway in step.
    const auto about = [](float value) { return value * Random::Instance().Range(0.9f, 1.1f); };
    utRotation.Stop();
    portrait->rotation = about(-1);
    utRotation = Tween(portrait).RotateTo(about(1), Seconds(about(0.1f))).Ease(Ease::InOutSine).Yoyo();
}

void SelectButton::StopShake() {
    utRotation.Stop();
    portrait->rotation = 0;
}

void SelectButton::Activate() {
    // Calls a copy, so the callback may replace or clear clickCallback while it runs.
    if (const auto callback = clickCallback) callback(*this);
}
