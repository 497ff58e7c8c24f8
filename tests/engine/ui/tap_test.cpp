/*
 * Feeds pointer, key and typing events to shown widgets, then checks which callbacks ran and what
 * the shared Input reports. The fixture keeps one click counter, which the buttons from Counter
 * raise and which the toggle test borrows to count changes. The point {0, 0} lies on the widget
 * under test, so offsets from it decide whether a press or a release lands inside.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/inspect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/ui_fixture.h"

namespace {

using testing::ElementsAre;

struct UiTaps : UiFixture {
    // The handler holds the fixture, not a local, so it stays valid for as long as the test runs.
    Button& Counter() {
        return ui::Button("Go").OnClick([this] { ++clicks; });
    }

    Input& input = Input::Instance();
    int clicks = 0;
};

TEST_F(UiTaps, AClickIsAReleaseInsideAnInteractableButton) {
    Button& button = Show(Counter());
    // Both halves of a click are tried apart: pressed inside and released outside, then the
    // reverse. Only the third drag, 30 units long and wholly inside, counts.
    Drag({0, 0}, {0, 300});
    Drag({0, 300}, {0, 0});
    EXPECT_EQ(clicks, 0);
    Drag({0, 0}, {30, 0});
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    // A disabled button still blocks the pointer, so the tap does not reach the world behind it.
    EXPECT_TRUE(input.IsPointerOverUi());
}

TEST_F(UiTaps, APressAndReleaseInOneFrameAreBothSeen) {
    Tap({100, -200});
    EXPECT_TRUE(input.WasPressed() && input.IsHeld() && input.WasReleased());
    EXPECT_FALSE(input.IsPointerOverUi());
    // One world unit is 100 canvas units here, so {100, -200} becomes (1, -2).
    EXPECT_EQ(input.WorldPosition(), Vec2(1, -2));
    Step();
    EXPECT_FALSE(input.WasPressed() || input.IsHeld() || input.WasReleased());
}

TEST_F(UiTaps, AButtonMayDestroyItselfAndTheTapDoesNotFallThrough) {
    const Handle<Button> button = Show(Counter());
    button->OnClick([&] {
        // The handler clears its own slot and destroys its button, then still uses its captures to
        // count. The callable must therefore outlive its replacement until it returns.
        button->OnClick(nullptr).Destroy();
        ++clicks;
    });
    // The second press in the same batch finds no button, so the count stays at 1, yet the pointer
    // must still count as over the UI.
    Send(InputEvent::PointerDown({0, 0}), InputEvent::PointerUp({0, 0}), InputEvent::PointerDown({0, 0}),
         InputEvent::PointerUp({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button);
    EXPECT_TRUE(input.IsPointerOverUi());
}

TEST_F(UiTaps, ACoverOnAHigherCanvasTakesTheTapEvenInMidPress) {
    Button& button = Show(Counter());
    Send(InputEvent::PointerDown({0, 0}));
    // The cover arrives between press and release, so the release no longer reaches the button
    // that took the press.
    Cover& cover = Spawn<Canvas>(Sorting{.order = 1}).Add(ui::Cover());
    Send(InputEvent::PointerUp({0, 0}));
    Tap(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui::TapPoint(button));

    cover.IgnoreTaps();
    // Once the cover lets taps through, the caption has a tappable point again, and tapping it
    // clicks the button around it.
    Tap(*ui::TapPoint(button.Caption()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTaps, AHoldComesOnceAndReplacesTheClick) {
    int holds = 0;
    Show(Counter().OnHold([&] { ++holds; }));
    Send(InputEvent::PointerDown({0, 0}));
    Pass(2s);
    Send(InputEvent::PointerUp({0, 0}));
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTaps, RadioButtonsOfOneParentExcludeEachOther) {
    Handle<Toggle> first, second;
    Show(ui::Column(first = ui::Toggle("A", theme.radio).SetOn(true), second = ui::Toggle("B", theme.radio)));
    second->OnChange([this](bool) { ++clicks; });
    Tap(*second);
    // Tapping the radio button that is already on neither turns it off nor reports a change, hence
    // one call for two taps.
    Tap(*second);
    EXPECT_TRUE(second->IsOn() && !first->IsOn());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTaps, ASliderSnapsToItsStepAndStopsAtItsEnds) {
    Slider& slider = Show(ui::Slider(1, 5).Step(1).Width(400));
    // Four steps over 400 units make 100 units each, so 10 right of the middle is about 3.1 and
    // snaps to 3. The drag ends beyond the left end at -200 and is held at 1.
    Tap({10, 0});
    EXPECT_EQ(slider.Value(), 3);
    Drag({0, 0}, {-310, 40});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(UiTaps, ADropdownReportsOnlyChangesAndItsListTakesTheBackKey) {
    std::vector<int> picks;
    Dropdown& dropdown = Show(ui::Dropdown({"One", "Two", "Three"}).OnChange([&](int i) { picks.push_back(i); }));
    Tap(dropdown);
    // With the list open, the last tappable is its last entry, "Three", so index 2 is reported.
    // Selecting 2 again is then silent, and selecting 1 reports.
    Tap(*ui::TapPoint(*ui::Tappables().back().widget));
    dropdown.Select(2).Select(1);
    EXPECT_THAT(picks, ElementsAre(2, 1));

    Tap(dropdown);
    Press(Key::Back);
    // The open list uses up the key, so the game behind it must not see a back press.
    EXPECT_FALSE(input.WasBackPressed());
    EXPECT_EQ(ui::Tappables().size(), 1u);
}

TEST_F(UiTaps, ADropdownOpensWithItsChoiceInSightAndSomeOfTheNextEntryBelow) {
    std::vector<std::string> options;
    options.reserve(30);
    for (int i = 0; i < 30; ++i) options.push_back("Entry " + std::to_string(i));
    Dropdown& dropdown = Show(ui::Dropdown(options).Select(20));
    Tap(dropdown);
    const auto sighting = [](std::string_view text) {
        for (const ui::Sighting& seen : ui::Tappables()) {
            if (seen.text == text) return seen;
        }
        return ui::Sighting();
    };
    const ui::Sighting chosen = sighting("Entry 20");
    ASSERT_NE(chosen.widget, nullptr);
    // Equal heights mean no part of the chosen entry is clipped; the next one need only show a
    // strip.
    EXPECT_FLOAT_EQ(chosen.rect.Size().y, chosen.widget->GetSize().y);
    EXPECT_GT(sighting("Entry 21").rect.Size().y, 0);
}

TEST_F(UiTaps, AFieldEditsByCharacterWithinItsLimit) {
    std::vector<std::string> ends;
    TextInput& field = Show(ui::TextInput("Name").Limit(5).OnEnd([&](const std::string& s) { ends.push_back(s); }));
    Send(InputEvent::Typed("lost"));
    Tap(field);
    EXPECT_TRUE(input.textEntryArea);

    // Text being composed is shown but not yet part of the value, and Enter at this stage does not
    // end the edit: the end callback later runs just once.
    Send(InputEvent::Composing("あかり"), InputEvent::KeyDown(Key::Enter));
    EXPECT_EQ(field.ShownText(), "あかり");
    EXPECT_EQ(field.GetText(), "");
    // Left moves the caret between the two characters, so the text goes in there. The newline is
    // dropped, and the emoji and the c after it are left out.
    Send(InputEvent::Typed("灯り"), InputEvent::KeyDown(Key::Left), InputEvent::Typed("a\nb😀c"));
    EXPECT_EQ(field.GetText(), "灯abり");
    // Backspace takes the b before the caret and Delete the whole multi-byte character after it,
    // leaving 灯a for Enter to report.
    Press(Key::Backspace);
    Press(Key::Delete);
    Press(Key::Enter);
    EXPECT_THAT(ends, ElementsAre("灯a"));
    EXPECT_FALSE(input.textEntryArea);
}

} // namespace
