/*
 * Builds screens from the widget kit, saves pictures of them for a person to look at, and fails if
 * building or drawing them reported a miss. The first tests fill the canvas, step once through
 * Capture and write a PNG, sometimes adding to the same canvas or opening a control before the
 * next picture. The later tests drive developer menus through the texts they show, as a script
 * would, and check that taps and wheel turns land where they should.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/misses.h"
#include "engine/render/renderer.h"
#include "engine/ui/dev_menu.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/inspect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/ui_fixture.h"

namespace {

/// Every widget in every style, captured into `screens/` beside the tests to be looked at.
struct UiGallery : UiFixture {
    // The backdrop is added first, so that whatever a test adds later is drawn over it.
    UiGallery() { canvas.Add(ui::Cover().Tint(theme.backdrop)); }

    void Capture(const std::string& name) {
        // New widgets need a frame to be laid out before the picture is taken.
        Step();
        const std::filesystem::path folder = Resources::ContentFolder().parent_path() / "screens";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(folder / (name + ".png"), std::ios::binary) << Renderer::Instance().CapturePng();
        // Take also empties the list, so a second capture in the same test answers for its own
        // misses alone.
        EXPECT_THAT(Misses::Take(), testing::IsEmpty());
    }
};

constexpr std::string_view star = "Sprite/ui/star";

// Puts an icon, three lines of text and an upgrade button side by side. The text column grows into
// the width that the other two leave, so a long name has to cope with what remains.
Widget& ServantRow(std::string name, bool affordable) {
    Button& upgrade = ui::Button(
        theme.primary, ui::Lines(ui::Label("強化", theme.heading).Centered(),
                                 ui::Row(ui::Icon(star, theme.iconTiny), ui::Label("960", theme.small)).Centered()));
    return ui::Card(ui::Row(ui::Icon(star, theme.iconLarge).Background(theme.iconFrame),
                            ui::Lines(ui::Label(std::move(name), theme.heading), ui::Label("Lv 18 / 30", theme.caption),
                                      ui::Label("攻撃力 52.3万 <color=#2fe0a5>→ 58.1万</color>", theme.small))
                                .Grow(),
                            upgrade.Width(theme.rowButtonWidth).Interactable(affordable)));
}

TEST_F(UiGallery, ASheetUnderADialog) {
    const auto money = [](std::string amount) -> Widget& {
        return ui::Pill(ui::Icon(star, theme.iconSmall), ui::Label(std::move(amount), theme.number).Grow()).Grow();
    };
    canvas.Add(
        ui::Row(money("4.07M"), money("1280"), money("365"), ui::IconButton("Sprite/ui/menu").With(ui::Badge("3")))
            .Background(theme.topBar)
            .At(Anchor::Top)
            .FillWidth());
    ScrollView& list = ui::Scroll();
    // Names alternate between a long English one and a short Japanese one, and the third row has
    // its button disabled, so that one picture shows these cases next to each other.
    for (int i = 0; i < 9; ++i)
        list.Content().Add(ServantRow(i % 2 ? "Kai, Apprentice Knight of the Lamp" : "灯の魔女 ルミ", i != 2));
    canvas.Add(ui::TitledPanel(ui::TitlePlate("下僕"), ui::Tabs({"デッキ 1", "おまかせ", "並び替え"}), list)
                   .Size(theme.sheetWidth, 860)
                   .At(Anchor::Bottom));
    Capture("kit_sheet");

    Grid& rewards = ui::Grid(3);
    for (int i = 0; i < 3; ++i) {
        rewards.Add(
            ui::Lines(ui::Icon(star, theme.iconLarge).Background(theme.iconFrame), ui::Label("×30").Centered()));
    }
    // The sheet from the first capture is still on the canvas, so this cover shows the dialog
    // lying over a full screen.
    canvas.Add(
        ui::Cover(ui::TitledPanel(ui::TitlePlate("Rewards"), ui::Label("The Gloomcap King has fallen!").Centered(),
                                  rewards, ui::Row(ui::Button("Share"), ui::Button("OK", theme.primary)).Equal(),
                                  ui::IconButton("Sprite/ui/close", theme.bare).Straddle(Anchor::TopRight, {-16, -16}))
                      .Width(theme.dialogWidth)));
    Capture("kit_dialog");
}

TEST_F(UiGallery, Controls) {
    // The handles are assigned in the middle of the nested expression below, which gives later
    // lines a way to reach widgets deep inside the panel.
    Handle<Dropdown> dropdown;
    Handle<TextInput> post;
    Show(ui::Panel(ui::Label("Display 1.24M", theme.display),
                   ui::Row(ui::Button("Accent", theme.accent), ui::Button("Danger", theme.danger),
                           ui::Button("Watch a video to double it", theme.positive))
                       .Equal(),
                   ui::Row(ui::Button("Icon").SetIcon(star).Compact(), ui::Button("Tile", theme.tile).SetSelected(true),
                           ui::Tag("NEW"), ui::Spacer(), ui::Label("Toast").Background(theme.toast)),
                   ui::Row(ui::Toggle("Check").SetOn(true), ui::Toggle("Radio", theme.radio),
                           ui::Toggle("BGM", theme.onOff).SetOn(true)),
                   ui::Slider().SetValue(0.4f),
                   ui::Gauge(theme.bad).SetValue(0.65f).With(ui::Label("18.62M", theme.outlined)),
                   ui::Gauge(theme.sky).SetValue(0.02f).Height(16), ui::Divider(),
                   ui::Row(dropdown = ui::Dropdown({"Newest", "Oldest", "人気順"}), ui::TextInput("Your name")).Equal(),
                   post = ui::TextInput().Lines(3).SetText("掲示板に書き込む文章は、折り返されて三行まで見えます。"),
                   ui::Inset(ui::Label("Body text wraps over as many lines as it needs, and stays easy to read."),
                             ui::Label("A caption says less, more quietly.", theme.caption)),
                   ui::ScrollRow(ui::Label("Hello!").Ink(theme.inkDark).Background(theme.speech),
                                 ui::Icon(star, theme.iconLarge),
                                 ui::Stack().Background(theme.rounded.Tinted(theme.violet)).Size(480, theme.icon)))
             .Width(theme.sheetWidth));
    post->BeginEditing();
    // Text still being composed by an input method is sent without being confirmed, so the picture
    // shows the field in that state.
    Send(InputEvent::Composing("へんかん"));
    Capture("kit_controls");
    // The picture before this shows the list closed; the tap opens it for a second one.
    Tap(*dropdown);
    Capture("kit_dropdown");
}

// The window is described anew on each call of OnGui, and Pressed both places a button and tells
// whether it was pressed. The count is written before the button is asked, so a press shows in the
// text from the next call on.
struct CountingMenu final : DevMenu {
    int count = 0;
    void OnGui() override {
        Window(Anchor::TopRight, {0, -100});
        Line("回数 " + std::to_string(count));
        if (Pressed("増やす")) ++count;
        SameLine();
        if (Pressed("Close")) Destroy();
    }
};

TEST_F(UiGallery, ADeveloperMenuIsFoundByItsTextsAndSwallowsItsTaps) {
    int tapsBehind = 0;
    // Lies under the menu across the whole canvas and counts whatever taps the menu lets through.
    canvas.Add(ui::Cover().OnClick([&] { ++tapsBehind; }));
    const Handle menu = Spawn<CountingMenu>();
    // Time passes first so that the menu has been drawn and its buttons can be found, and again
    // afterwards so that the press reaches OnGui. A missing text fails the assertion, which leaves
    // this lambda but not the test around it.
    const auto tap = [this](std::string_view text) {
        Pass(0.1s);
        const std::vector<ui::Sighting> buttons = ui::Tappables();
        const auto button = std::ranges::find(buttons, text, &ui::Sighting::text);
        ASSERT_NE(button, buttons.end());
        Tap(ui::TapPoint(*button->widget).value());
        Pass(0.1s);
    };
    tap("増やす");
    tap("増やす");
    EXPECT_EQ(menu->count, 2);
    Capture("kit_dev_menu");
    tap("Close");
    // Close destroys the menu from inside its own OnGui, and the handle must come out empty.
    EXPECT_FALSE(menu);
    EXPECT_EQ(tapsBehind, 0);
}

// Eighty lines make the column taller than the screen, and the button at its top counts presses
// that nobody meant.
struct LongMenu final : DevMenu {
    void OnGui() override {
        Window(Anchor::TopRight);
        if (Pressed("Add 1 Lumi the Lantern Witch", 200)) ++presses;
        for (int line = 1; line <= 80; ++line) Line(fmt::format("{}: 1.5垓 2秭 3溝 4澗", line));
    }
    int presses = 0;
};

TEST_F(UiGallery, ADeveloperMenuDrawsRareCharactersAndScrollsWhatIsTooLong) {
    const Handle menu = Spawn<LongMenu>();
    Pass(0.1s);
    EXPECT_TRUE(menu->CanDraw("垓秭溝澗")) << "the big units of numbers come out as question marks";
    Capture("kit_dev_menu_long");
    // Exactly one sighting is asked for, so a line that is reported twice fails as well as one
    // that is missing.
    const auto inSight = [](std::string_view text) {
        return std::ranges::count(ui::VisibleTexts(), text, &ui::Sighting::text) == 1;
    };
    const std::string last = "80: 1.5垓 2秭 3溝 4澗";
    EXPECT_TRUE(inSight("1: 1.5垓 2秭 3溝 4澗"));
    EXPECT_FALSE(inSight(last));
    // The window hangs at the right edge, so a point 100 inside that edge is over its column.
    const Vec2 overTheColumn{canvasSize.x / 2 - 100, 0};
    // Stops as soon as the last line shows. The limit of 40 turns keeps a column that does not
    // scroll from looping forever.
    for (int turn = 0; turn < 40 && !inSight(last); ++turn) Send(InputEvent::Wheel(overTheColumn, {0, -1}));
    EXPECT_TRUE(inSight(last)) << "the end of the column cannot be reached";
    EXPECT_EQ(menu->presses, 0) << "the wheel pressed a button";
}

} // namespace
