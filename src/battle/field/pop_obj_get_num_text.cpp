#include "battle/field/pop_obj_get_num_text.h"

#include "battle/field/object_pool.h"
#include "engine/scene/camera.h"
#include "engine/tween/tween.h"
#include "foundation/device/battery_mode.h"

namespace {

constexpr Vec2 box{220, 40};
constexpr float moveY = 100;
constexpr Seconds moveDuration = 0.5s;
constexpr Seconds alphaDuration = 0.3s;
/// Keeps the digits on the screen for a pickup that lies against a wall.
constexpr float farthestX = canvasSize.x / 2 - 60;
constexpr const Color& coinTextColor = theme.gold;
constexpr const Color& relicTextColor = theme.good;
constexpr const Color& crystalTextColor = theme.sky;

} // namespace

PopObjGetNumText::PopObjGetNumText() : Label({}, theme.outlined) {
    // It rises over the field from where a pickup was, however close the pickups lay.
    Size(box.x, box.y).Overlapping();
}

void PopObjGetNumText::SetType(POP_OBJ_TYPE type) {
    using enum POP_OBJ_TYPE;
    Ink(type == COIN      ? coinTextColor
        : type == RELIC   ? relicTextColor
        : type == CRYSTAL ? crystalTextColor
                          : theme.white);
}

void PopObjGetNumText::SetPos(Widget& canvas, Vec2 worldPosition) {
    if (Parent() != &canvas) canvas.Add(*this);
    position = Camera::WorldToCanvas(worldPosition);
    position.x = std::clamp(position.x, -farthestX, farthestX);
    alpha = 1;
    if (!BatteryMode::IsLow())
        Tween(*this).Wait(moveDuration - alphaDuration).FadeTo(0, alphaDuration).Ease(Ease::Linear);
    Tween(*this).MoveBy({0, moveY}, moveDuration).Ease(Ease::Linear).OnComplete([this] {
        ObjectPool::Instance().ReleaseGameObject(*this);
    });
}
