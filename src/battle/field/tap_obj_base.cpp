/*
 * Gives a field object its picture, a round body sized from that picture, and a steady sideways
 * push from the device's tilt.
 */
#include "battle/field/tap_obj_base.h"

#include "battle/field/field_picture.h"
#include "battle/field/object_pool.h"
#include "engine/render/sprite_node.h"
#include "foundation/device/battery_mode.h"
#include "platform/device.h"

namespace {

CircleBody::Shape Around(const SpriteNode& picture, CircleBody::Shape shape) {
    constexpr float solidShare = 0.84f; // the rest of a picture is glow and margin
    constexpr float leastRadius = 0.15f;
    // A picture 1 wide at scale 0.5 gets 1 * 0.5 * 0.84 / 2 = 0.21; one 0.5 wide would get 0.105
    // and is raised to 0.15.
    shape.radius = std::max(picture.Size().x * picture.scale.x * solidShare / 2, leastRadius);
    return shape;
}

} // namespace

// Battery mode is read once, here; a later switch does not reach an object already made.
TapObjBase::TapObjBase(std::string_view objectTag, std::string_view pictureName, CircleBody::Shape shape)
    : picture(Add(MakeFieldPicture(pictureName))),
      body(Attach<CircleBody>(Around(picture, std::move(shape)))),
      isAddForce(!BatteryMode::IsLow()) {
    tag = objectTag;
}

void TapObjBase::Update() {
    if (isAddForce) body.AddForce(platform::Device::Instance().gravity * Vec2(GYRO_X_SCALE, GYRO_Y_SCALE));
}

void TapObjBase::Release() {
    ObjectPool::Instance().ReleaseGameObject(*this);
}
