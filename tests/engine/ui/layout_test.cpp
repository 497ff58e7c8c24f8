/*
 * Checks where rows, columns, grids and labels place their children, and which layout flaws are
 * reported. A test shows a small tree and compares the bounds of chosen widgets, with positions
 * measured from the canvas centre and y pointing up. Flaws are read from Misses, which some tests
 * expect to be empty and others to hold a certain entry.
 */
#include <gmock/gmock.h>

#include "engine/core/misses.h"
#include "support/ui_fixture.h"

namespace {

using UiLayout = UiFixture;

Widget& Block(float width, float height) {
    return ui::Stack().Size(width, height);
}

// The errors of centre and size are added up and must stay below 0.01 together. The message gives
// the actual numbers, since the failed comparison alone would only show the sum.
void ExpectAt(const Widget& widget, Vec2 center, Vec2 size) {
    const Rect rect = widget.CanvasBounds();
    EXPECT_LT(glm::distance(rect.Center(), center) + glm::distance(rect.Size(), size), 0.01f)
        << fmt::format("at {},{} of size {}x{}", rect.Center().x, rect.Center().y, rect.Size().x, rect.Size().y);
}

// Counts how often it is arranged and then does the normal work, so a test can tell whether a
// change further down reached it.
struct CountingWidget final : Widget {
    int arrangements = 0;
    void ArrangeContent(const Rect& room) override {
        ++arrangements;
        Widget::ArrangeContent(room);
    }
};

TEST_F(UiLayout, ARowSharesWhatIsLeftAndClosesUpBehindAnInactiveChild) {
    // Of 560, padding takes 40, two gaps 20 and the block 100. The remaining 400 are shared one to
    // three, as 100 and 300.
    Handle<Widget> fixed, one, three;
    Show(ui::Row(fixed = Block(100, 40), one = ui::Spacer().Height(10), three = ui::Spacer().Grow(3).FillHeight())
             .Gap(10)
             .Padding(20)
             .Width(560));
    ExpectAt(*fixed, {-210, 0}, {100, 40});
    ExpectAt(*one, {-100, 0}, {100, 10});
    ExpectAt(*three, {110, 0}, {300, 40});

    fixed->SetActive(false);
    Step();
    // Without the block one gap goes too, so 510 are shared as 127.5 and 382.5. The height falls
    // to 10, which the other spacer sets, because a child that fills the height asks for none
    // itself.
    ExpectAt(*three, {68.75f, 0}, {382.5f, 10});
}

TEST_F(UiLayout, WrappedTextGetsTheHeightThatItsWidthNeeds) {
    Handle<Label> text;
    Box& row = Show(ui::Row(Block(100, 10), text = ui::Label("Short").Grow()).Width(300));
    const float oneLine = row.GetSize().y;
    text->SetText("A rather longer sentence that has to be broken over several lines");
    Step();
    EXPECT_GT(row.GetSize().y, 3 * oneLine);
    EXPECT_THAT(Misses::Take(), testing::IsEmpty());
}

TEST_F(UiLayout, WrappedTextThatShrinksToKeepAWordWholeIsGivenOnlyTheHeightItDraws) {
    // A web address's query holds no place to break: too wide for the line at full size, it fits once the text shrinks.
    const std::string address = "user_id=100001&terminal_model_name=Desktop&os_type=2";
    Handle<Label> whole;
    Show(ui::Row(whole = ui::Label(address, theme.caption).OneLine()));
    const Vec2 natural = whole->GetSize();
    Handle<Label> wrapped;
    // A tenth too narrow for the full size. A height reckoned before shrinking would allow for two
    // lines, so the check below accepts less than one and a half.
    Show(ui::Inset(wrapped = ui::Label(address, theme.caption).Plain().Wrap()).Width(natural.x * 0.9f));
    EXPECT_LT(wrapped->GetSize().y, 1.5f * natural.y);
    EXPECT_THAT(Misses::Take(), testing::IsEmpty());
}

TEST_F(UiLayout, OverlaysTakeNoRoomAndTweensKeepTheirPosition) {
    Handle<Widget> badge, corner;
    Box& column = ui::Column(Block(200, 100), badge = Block(20, 20).Straddle(Anchor::TopRight),
                             corner = Block(20, 20).At(Anchor::BottomLeft, {5, 5}));
    // The position set here is kept as an offset on top of the place the layout gives, which is
    // how a tween can move a widget without the layout undoing it.
    column.position = {10, 0};
    Show(column);
    ExpectAt(column, {10, 0}, {200, 100});
    // The centre sits on the column's top right corner: 10 + 100 across and 50 up. The other
    // overlay stays inside, 5 from the bottom left edges.
    ExpectAt(*badge, {110, 50}, {20, 20});
    ExpectAt(*corner, {-75, -35}, {20, 20});
}

TEST_F(UiLayout, AGridMakesEachLineAsTallAsItsTallestCell) {
    Handle<Widget> last;
    Grid& grid = Show(ui::Grid(2, Block(50, 30), Block(80, 60), last = Block(50, 20)).Gap(10).Centered());
    // Both columns are as wide as the widest cell, so 80 + 10 + 80 is 170, and the lines need 60 +
    // 10 + 20. The last line holds a single cell, which is centred across the grid.
    ExpectAt(grid, {0, 0}, {170, 90});
    ExpectAt(*last, {0, -35}, {50, 20});

    // Given more height than it needs, it leaves the rest to a last line that grows, as a list's empty note does.
    Handle<Widget> note;
    Show(ui::Grid(2, Block(50, 30), Block(80, 60), note = ui::Stack(Block(50, 20)).Grow())
             .Gap(10)
             .Centered()
             .Height(150));
    // The first line takes 60 and the gap 10 of the 150, which leaves 80 for the line that grows.
    ExpectAt(*note, {0, -35}, {80, 80});
}

TEST_F(UiLayout, ANumberInAFixedBoxDoesNotLayTheScreenOutAgain) {
    Handle<Label> number;
    auto& screen = Make<CountingWidget>();
    // The stack has a fixed size, so a longer text inside it cannot change anything outside and
    // the screen need not be arranged again. The text that no longer fits is still reported.
    Show(screen.With(ui::Row(ui::Stack(number = ui::Label("1", theme.number)).Size(120, 40))));
    const int before = screen.arrangements;
    number->SetText("123456789012345678901234567890123456789012345678901234567890");
    Step();
    EXPECT_EQ(screen.arrangements, before);
    EXPECT_THAT(Misses::Take(), testing::ElementsAre(testing::StartsWith("overflow")));
}

TEST_F(UiLayout, ARawPlaceholderIsAMissUnlessAPlayerWroteIt) {
    Show(ui::Column(ui::Label("Lv [p1]"), ui::Label("[p2] <b>me</b>").Plain(), ui::Label("[pt] [p]")));
    // Only the numbered form in an ordinary label counts. The plain label may hold it as written,
    // and the last label has brackets without a number.
    EXPECT_THAT(Misses::Take(), testing::ElementsAre("placeholder: Lv [p1]"));
}

TEST_F(UiLayout, AScreenThatWasBuiltHiddenReportsItsFlawsWhenShown) {
    canvas.SetActive(false);
    Show(ui::Label("Far too long for its box").Size(40));
    EXPECT_THAT(Misses::Take(), testing::IsEmpty());
    canvas.SetActive(true);
    // The check is put off while the canvas is inactive, and must then report the label once and
    // not be forgotten.
    Step();
    EXPECT_THAT(Misses::Take(), testing::SizeIs(1));
}

} // namespace
