/*
 * Builds a dialog that shows a picture on turning rays above a text, with a cancel and a watch
 * button. The picture starts out empty, and SetImage fills it in later through the handle that the
 * constructor keeps.
 */
#include "battle/boxes/video_box_menu_dialog.h"

#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"

namespace {

constexpr float haloSize = 260;

} // namespace

VideoBoxMenuDialog::VideoBoxMenuDialog(std::string body) {
    Image& rays = ui::Icon("Sprite/ui/rays", haloSize).Tint(theme.gold).At(Anchor::Center);
    Widget& showcase =
        ui::Stack(rays, boxImage = ui::Icon(theme.iconHuge).At(Anchor::Center)).Height(theme.iconHuge + theme.gapHuge);
    showcase.Create<ParticleEffect>("sparkle").scale = Vec2(canvasUnitsPerWorldUnit * 1.5f);
    AddHeader(showcase);
    // A full turn at constant speed ends where it began, so the loop shows no jump; it makes 18
    // degrees a second.
    Tween(rays).RotateBy(-360, 20s).Ease(Ease::Linear).Loops();

    SetData(Text("UI_VIDEOAD_STAGE_BOX_TITLE"), std::move(body),
            {Text("UI_BUTTON_CANCEL"), Text("UI_VIDEOAD_SEE_BUTTON")}, /*isCanClose=*/false);
    GetButton(ok).SetIcon("Sprite/ui/video");
}

VideoBoxMenuDialog& VideoBoxMenuDialog::SetImage(Sprite sprite) {
    boxImage->SetSprite(std::move(sprite));
    return *this;
}
