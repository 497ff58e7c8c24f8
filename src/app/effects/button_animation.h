#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// A livelier answer to a press than a button's own. It takes over the button's `OnPress` and `OnRelease`.
class ButtonAnimation final : public Component {
public:
    /// `NORMAL` and the quicker `ICON` shrink and spring back. `GLOBAL`, for the menu bar, hops with its own sound.
    enum class BUTTON_TYPE { NORMAL, GLOBAL, ICON };

    explicit ButtonAnimation(BUTTON_TYPE type) : buttonType(type) {}

private:
    void OnCreate() override;
    void OnDisable() override;
    void Hop();
    void Spring(float scale, Seconds length, Ease ease);

    BUTTON_TYPE buttonType;
    Tween motion;
};
