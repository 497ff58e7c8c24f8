#include "battle/enemy/damage_text.h"

#include <cmath>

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
/// Numbers whose centres are nearer than this would be read as one: the older fades out this fast.
constexpr Vec2 apart{150, 44};
constexpr Seconds giveWayDuration = 0.1s;

bool AreTooClose(Vec2 one, Vec2 other) {
    return std::abs(one.x - other.x) < apart.x && std::abs(one.y - other.y) < apart.y;
}

} // namespace

void DamageText::Show(Widget& canvas, const BigInt& amount, Style style, Vec2 point, unsigned turn) {
    DamageText& text = ObjectPool::Instance().GetGameObject<DamageText>();
    text.SetNum(amount, style);
    text.SetPos(canvas, point);
    text.position += scatter[turn % scatter.size()];
    for (Node* shown : canvas.Children()) {
        auto* older = dynamic_cast<DamageText*>(shown);
        if (older && older != &text && older->IsActive() && AreTooClose(older->position, text.position)) {
            older->GiveWay();
        }
    }
    text.Play();
}

DamageText::DamageText() {
    // It flies over the enemy and the bars; one that a newer number comes near gives way by fading.
    Size(box.x, box.y).Overlapping();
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
    givingWay = false;
    if (!BatteryMode::IsLow()) {
        fade = Tween(*this).Wait(scaleDuration + moveDuration - alphaDuration).FadeTo(0, alphaDuration);
    }
    Tween(*this)
        .ScaleTo(scaleTo, scaleDuration)
        .Ease(Ease::Linear)
        .MoveBy({0, moveY}, moveDuration)
        .Ease(Ease::Linear)
        .OnComplete([this] { ObjectPool::Instance().ReleaseGameObject(*this); });
}

void DamageText::GiveWay() {
    if (givingWay || BatteryMode::IsLow()) return;
    givingWay = true;
    fade.Stop();
    fade = Tween(*this).FadeTo(0, giveWayDuration);
}
