#pragma once

#include "engine/ui/box.h"

/// Servants' figures side by side in a dialog, only to be looked at.
class SdCharacterIcon final : public Box {
public:
    SdCharacterIcon();

    void AddData(int servantId, bool playAnimationOnInit = false);
};
