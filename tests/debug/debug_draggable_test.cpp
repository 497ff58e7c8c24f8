/*
 * Drags the two debug widgets with made-up pointer events: the floating button that moves itself,
 * and the grip that moves another widget. Positions are read back from CanvasBounds, with a pixel
 * of slack.
 */
#include "debug/debug_draggable.h"

#include "platform/device.h"
#include "support/ui_fixture.h"

namespace {

struct DebugDragging : UiFixture {
    DebugFloatingButton& button = Show(Floating());

    static DebugFloatingButton& Floating() {
        DebugFloatingButton& floating = Make<DebugFloatingButton>();
        // The label ignores taps so that the pointer reaches the button beneath it.
        floating.Add(ui::Label("target").IgnoreTaps());
        return floating;
    }
};

TEST_F(DebugDragging, TheFloatingButtonStaysInItsParentAndSpendsItsAllowanceInCentimetres) {
    const Vec2 start = button.CanvasBounds().Center();
    constexpr Vec2 step{30, 40}; // 50 pixels without a window
    Send(InputEvent::PointerDown(start));
    for (int i = 1; i <= 3; ++i) Send(InputEvent::PointerMove(start + float(i) * step));
    const float spent = DebugFloatingButton::_clickThresholdCentimeter - button.clickAllowance;
    // Pixels become centimetres through the screen's density: at 127 dots per inch a step of 50
    // pixels is exactly 1 cm.
    const float centimetersPerStep = 50 * 2.54f / platform::Device::Instance().DotsPerInch();
    // Either two or three steps may be charged, as the move that starts the drag need not count.
    EXPECT_GE(spent, 2 * centimetersPerStep - 1e-4f);
    EXPECT_LE(spent, 3 * centimetersPerStep + 1e-4f);

    Send(InputEvent::PointerMove(start + Vec2(5000, 5000)), InputEvent::PointerUp(start + Vec2(5000, 5000)));
    // Letting go restores the whole allowance for the next press.
    EXPECT_EQ(button.clickAllowance, DebugFloatingButton::_clickThresholdCentimeter);
    const Rect room = canvas.Bounds();
    // It is the button's centre that stops at the canvas edge, so part of it may hang over.
    EXPECT_NEAR(button.CanvasBounds().Center().x, room.max.x, 1);
    EXPECT_NEAR(button.CanvasBounds().Center().y, room.max.y, 1);
}

TEST_F(DebugDragging, AGripCarriesItsTargetAsFarAsTheFingerGoes) {
    Widget& target = Show(ui::Label("target"));
    Widget& grip = Make<DebugDraggable>(target);
    grip.Add(ui::Label("grip").IgnoreTaps());
    grip.position = {0, -300};
    Show(grip);
    const Vec2 before = target.CanvasBounds().Center();
    Drag(grip.CanvasBounds().Center(), grip.CanvasBounds().Center() + Vec2(-120, 80));
    EXPECT_NEAR(target.CanvasBounds().Center().x, before.x - 120, 1);
    EXPECT_NEAR(target.CanvasBounds().Center().y, before.y + 80, 1);
}

} // namespace
