#include "battle/enemy/damage_text.h"

#include "battle/field/object_pool.h"
#include "engine/scene/camera.h"
#include "engine/tween/tween.h"
#include "foundation/device/battery_mode.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

constexpr Vec2 box{320, 70};
constexpr float scaleFrom = 2;
constexpr float scaleTo = 1;
constexpr float moveY = 170;
constexpr Seconds scaleDuration = 0.1s;
constexpr Seconds moveDuration = 0.7s;
constexpr Seconds alphaDuration = 0.3s;
/// Successive numbers start this far from their blows, so that a volley can be read.
constexpr std::array<Vec2, 7> scatter{{{0, 30}, {-105, 0}, {105, 10}, {-55, 70}, {60, 75}, {-130, 50}, {135, 55}}};

} // namespace

void DamageText::Show(Widget& canvas, const BigInt& amount, Style style, Vec2 point, unsigned turn) {
    DamageText& text = ObjectPool::Instance().GetGameObject<DamageText>();
    text.SetNum(amount, style);
    text.SetPos(canvas, point);
    text.position += scatter[turn % scatter.size()];
    text.Play();
}

DamageText::DamageText() {
    Size(box.x, box.y);
}

void DamageText::SetNum(const BigInt& amount, Style style) {
    constexpr float normalSize = 34;
    SetText(NumStringConverter::NumConvertToDispString(amount));
    switch (style) {
    case Style::Normal: SetStyle(theme.display).FontSize(normalSize); break;
    case Style::Critical: SetStyle(theme.display).Ink(theme.pink); break;
    case Style::Servant: SetStyle(theme.outlined).Ink(theme.sky); break;
    }
}

void DamageText::SetPos(Widget& canvas, Vec2 point) {
    canvas.Add(*this); // in front of the older numbers
    position = Camera::WorldToCanvas(point);
}

void DamageText::Play() {
    alpha = 1;
    scale = Vec2(scaleFrom);
    if (!BatteryMode::IsLow()) Tween(*this).Wait(scaleDuration + moveDuration - alphaDuration).FadeTo(0, alphaDuration);
    Tween(*this)
        .ScaleTo(scaleTo, scaleDuration)
        .Ease(Ease::Linear)
        .MoveBy({0, moveY}, moveDuration)
        .Ease(Ease::Linear)
        .OnComplete([this] { ObjectPool::Instance().ReleaseGameObject(*this); });
}
