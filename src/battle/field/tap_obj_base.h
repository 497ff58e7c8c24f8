#pragma once

#include <string>
#include <string_view>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

class SpriteNode;

/// Something that lies on the playfield and answers a touch: a ball, a pickup or a reward box. It falls, rolls, and
/// leans the way the device is tilted. All of them belong to the `ObjectPool`.
class TapObjBase : public Node {
public:
    /// What a sweep collects, and what only a fresh press opens.
    static constexpr std::string_view sweepLayer = "tap_obj";
    static constexpr std::string_view pressLayer = "tap_click_obj";

    virtual void Tap() {}

    void SetVelocity(Vec2 velocity) { body.SetVelocity(velocity); }

protected:
    /// The body's radius follows from the picture.
    TapObjBase(std::string_view objectTag, std::string_view pictureName, CircleBody::Shape shape);

    void Update() override;
    void Release();

    SpriteNode& picture;

private:
    static constexpr float GYRO_X_SCALE = 7;
    static constexpr float GYRO_Y_SCALE = 0;

    CircleBody& body;
    bool isAddForce;
};
