/*
 * Checks the conversion from screen density to a drag threshold.
 */
#include "app/panels/drag_threshold.h"

#include <gtest/gtest.h>

namespace {

TEST(DragThresholdTest, IsAQuarterCentimetreInWholePixelsAndAtLeastOne) {
    // Fractions are dropped: 320 / 2.54 / 4 is 31.5, giving 31.
    const struct {
        float dotsPerInch;
        int pixels;
    } cases[] = {{320, 31}, {100, 9}, {96, 9}, {10, 1}, {0, 1}, {-5, 1}};
    for (const auto& c : cases) EXPECT_EQ(DragThreshold(c.dotsPerInch).Pixels(), c.pixels) << c.dotsPerInch << " dpi";
}

} // namespace
