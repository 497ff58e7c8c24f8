/*
 * Keeps each easing's name and GLM function in one table that serves both ways: Eased uses the
 * enum value as an index, and ParseEase turns the index of an exactly matching name back into the
 * enum. Table and enum must therefore agree in order and length; with an entry too few the array
 * would still compile and end in a null function.
 */
#include "engine/tween/ease.h"

#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace {

struct Curve {
    std::string_view name;
    float (*at)(const float&);
};

/// In the order of `Ease`.
const std::array<Curve, 17> curves{{
    {"Linear", glm::linearInterpolation<float>},
    {"InSine", glm::sineEaseIn<float>},
    {"OutSine", glm::sineEaseOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},
    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},
    {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InCubic", glm::cubicEaseIn<float>},
    {"OutCubic", glm::cubicEaseOut<float>},
    {"InOutCubic", glm::cubicEaseInOut<float>},
    {"InExpo", glm::exponentialEaseIn<float>},
    {"OutExpo", glm::exponentialEaseOut<float>},
    {"InBack", glm::backEaseIn<float>},
    {"OutBack", glm::backEaseOut<float>},
    {"InOutBack", glm::backEaseInOut<float>},
    {"OutElastic", glm::elasticEaseOut<float>},
    {"OutBounce", glm::bounceEaseOut<float>},
}};

} // namespace

float Eased(Ease ease, float progress) {
    // Put this way round, the test also sends NaN to 0.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    return curves[static_cast<std::size_t>(ease)].at(progress);
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}
