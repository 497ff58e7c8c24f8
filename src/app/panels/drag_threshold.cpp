/*
 * Turns a screen's density into a drag distance in whole pixels for the UI.
 */
#include "app/panels/drag_threshold.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_system.h"
#include "platform/device.h"

namespace {

constexpr float centimetersPerInch = 2.54f;
constexpr float thresholdCentimeters = 0.25f;

} // namespace

DragThreshold::DragThreshold(float dotsPerInch) {
    if (dotsPerInch <= 0) return;
    _centimeterPerPixel = centimetersPerInch / dotsPerInch;
    _pixelPerCentimeter = 1 / _centimeterPerPixel;
}

int DragThreshold::Pixels() const {
    // At 300 dots per inch a centimetre is about 118 pixels, a quarter of it 29.5, rounded down to
    // 29. Without a density the product is 0, raised to 1.
    return std::max(1, static_cast<int>(std::floor(thresholdCentimeters * _pixelPerCentimeter)));
}

void DragThreshold::Apply() {
    UiSystem::Instance().dragThreshold = DragThreshold(platform::Device::Instance().DotsPerInch()).Pixels();
}
