#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Lets the animations of its node shake the battle's camera: the event "OnCameraShake:0.3" does so for 0.3 s.
class GeneralAnimationEventListener final : public Component {
public:
    void OnCameraShake(Seconds duration);

private:
    void OnCreate() override;
};

/// Lets the animations of its figure change the skin: the event "OnChangeSkin:face_2" puts on that one.
class SkinChangeListener final : public Component {
public:
    void OnChangeSkin(std::string skinName);

private:
    void OnCreate() override;
};
