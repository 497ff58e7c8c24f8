/*
 * Checks scrolling by drag, wheel and code, and that rows out of sight cost little and cannot be
 * tapped. Buttons append their number to one list, so the clicks tell which row was really under a
 * tap. GetScroll is 1 at the beginning of the content and 0 at its end. Views are 400 high around
 * the canvas centre, so their edges lie at 200 above and below it.
 */
#include <gmock/gmock.h>

#include "engine/scene/draw_order.h"
#include "engine/ui/inspect.h"
#include "engine/ui/list_view.h"
#include "support/ui_fixture.h"

namespace {

struct UiScroll : UiFixture {
    ScrollView& Rows(int count) {
        ScrollView& view = ui::Scroll().Size(400, 400);
        for (int i = 0; i < count; ++i) {
            // The number is captured by copy because the loop variable is gone when the button is
            // clicked.
            view.Content().Add(ui::Button(std::to_string(i)).OnClick([this, i] { clicked.push_back(i); }));
        }
        return view;
    }

    std::vector<int> clicked;
};

TEST_F(UiScroll, ADragCancelsTheClickAndCoastsOn) {
    ScrollView& view = Show(Rows(100));
    Drag({0, 0}, {0, 150});
    const float atRelease = view.GetScroll();
    EXPECT_LT(atRelease, 1);
    Pass(3s);
    // The finger is already up, so any further movement comes from the speed at release. The drag
    // began on a button, which must not count as a click.
    EXPECT_LT(view.GetScroll(), atRelease - 0.01f);
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(UiScroll, ItSpringsBackFromPastItsEnd) {
    ScrollView& view = Show(Rows(100));
    const float home = view.Content().slot.y;
    // The view is at its beginning, so dragging down pulls the content past its edge.
    Drag({0, 100}, {0, -400});
    EXPECT_LT(view.Content().slot.y, home - 40);
    Pass(2s);
    EXPECT_EQ(view.Content().slot.y, home);
}

TEST_F(UiScroll, RowsOutOfSightAreNeitherDrawnNorTappedUntilScrolledTo) {
    Show(Rows(100));
    EXPECT_LT(DrawOrder().size(), 30u);
    // This lies 30 below the view's lower edge, where a row continues but is cut off.
    Tap({0, -230});
    EXPECT_THAT(clicked, testing::IsEmpty());

    const std::vector<ui::Sighting> texts = ui::VisibleTexts(ui::Reach::ScrolledAwayToo);
    ASSERT_EQ(texts.size(), 100u);
    auto& label = *std::ranges::find(texts, "70", &ui::Sighting::text)->widget->Get<Label>();
    const float width = label.GetSize().x;
    label.SetText("seventy");
    Step();
    // The width stays as it was because a row out of sight is not laid out again until it is
    // scrolled to.
    EXPECT_EQ(label.GetSize().x, width);

    ui::ScrollIntoView(label);
    EXPECT_GT(label.GetSize().x, width);
    Tap(ui::TapPoint(label).value());
    EXPECT_THAT(clicked, testing::ElementsAre(70));
}

TEST_F(UiScroll, APositionHoldsForRowsThatAreNotLaidOutYet) {
    ScrollView& view = Rows(20);
    // Asked for before the rows have a layout, the end must be remembered and also hold for the
    // space added afterwards.
    view.ScrollToEnd();
    Show(view).Content().Add(ui::Space(100));
    EXPECT_EQ(view.GetScroll(), 0);
    view.ScrollToEnd();
    Step();
    EXPECT_EQ(view.GetScroll(), 0);
}

TEST_F(UiScroll, NestedViewsEachTakeTheirOwnAxis) {
    Handle<ScrollView> inner;
    ScrollView& outer = Show(ui::Scroll(inner = ui::ScrollRow(ui::Stack().Size(900, 300)), ui::Space(380)).Size(400));
    // Both drags start over the inner row. The first is mostly sideways and must leave the outer
    // view untouched; the second is mostly upwards and goes to the outer view.
    Drag({100, 0}, {0, 5});
    EXPECT_GT(inner->GetScroll(), 0);
    EXPECT_EQ(outer.GetScroll(), 1);
    Drag({0, 0}, {5, 100});
    EXPECT_LT(outer.GetScroll(), 1);
}

TEST_F(UiScroll, ALongListReusesAFewCells) {
    ListView& list = ui::List<Button>([this](Button& cell, int index) {
        cell.SetText(std::to_string(index)).OnClick([this, index] { clicked.push_back(index); });
    });
    Show(list.Columns(2).SetCount(1000).Size(400));
    // With two columns this hits item 0 at the top left. After scrolling to 500 the top right is
    // 501, and at the far end the bottom right is 999. With a single item left, the tap on the
    // right finds nothing and the one on the left gives 0.
    Tap({-100, 180});
    list.ScrollToItem(500);
    Tap({100, 180});
    Send(InputEvent::Wheel({0, 0}, {0, -1000}));
    Tap({100, -180});
    list.SetCount(1);
    Tap({100, 180});
    Tap({-100, 180});
    EXPECT_THAT(clicked, testing::ElementsAre(0, 501, 999, 0));
    // A thousand items must not mean a thousand nodes, so the cells have to be reused.
    EXPECT_LT(World::Instance().Population(), 60u);
}

} // namespace
