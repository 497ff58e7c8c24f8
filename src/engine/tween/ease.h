#pragma once

#include <optional>
#include <string_view>

/// The shape of a change over time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress from 0 to 1 onto the curve. The ends are exactly 0 and 1; in between, some curves overshoot.
float Eased(Ease ease, float progress);

/// The ease of that name, spelled as above.
std::optional<Ease> ParseEase(std::string_view name);
