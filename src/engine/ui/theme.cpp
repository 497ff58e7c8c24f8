/*
 * Fills in the one `theme` that widgets and screens read, at compile time. Small constexpr helpers
 * give kindred text and button styles their common parts, and shared surfaces keep things that
 * should look alike in step. Values that the helpers or several entries need are constants of
 * their own, because the helpers run while `theme` itself is still being built.
 */
#include "engine/ui/theme.h"

namespace {

constexpr Color ink = Color::Rgb(0xffffff);
constexpr Color inkMuted = Color::Rgb(0xbcaef0);
// Among the push buttons, the primary one alone passes this for its caption; the others keep the
// default `ink`.
constexpr Color inkDark = Color::Rgb(0x3d2008);
constexpr Color outline = Color::Rgb(0x1a1026);

// Text on one line, which shrinks from `size` down to `minSize` when room is short: a heading goes
// from 26 to 18.
constexpr TextStyle Line(float size, float minSize, TextAlign align = TextAlign::Left, Color color = ink) {
    return {.size = size, .color = color, .align = align, .wrap = false, .minSize = minSize};
}

constexpr TextStyle Outlined(float size, float minSize, float width) {
    // Starting from `Line` keeps its rules on wrapping and shrinking.
    TextStyle style = Line(size, minSize, TextAlign::Center);
    style.outlineColor = outline;
    style.outlineWidth = width;
    return style;
}

// `selectedFace` is left without a sprite, so `face` stands in for it and selecting such a button
// does not change its picture.
constexpr ButtonStyle PushButton(std::string_view sprite, Color color = ink) {
    // The 12 below against 6 above lifts the content 3 units over the middle of the picture.
    constexpr Edges padding{16, 6, 16, 12}; // the face stands on a lip
    return {.face = {sprite, padding},
            .disabledFace = {"Sprite/ui/button_disabled"},
            .text = Line(26, 18, TextAlign::Center, color),
            .minSize = {120, 72},
            .iconSize = 36};
}

// Shared by list cards and tile buttons, so a change here reaches both.
constexpr Surface card{"Sprite/ui/card", Edges::Of(16, 12)};
// Takes the padding of `card`, so the content does not shift when a tile is selected.
constexpr Surface cardSelected{"Sprite/ui/card_selected", card.padding};
// Text inputs and dropdowns share it.
constexpr Surface field{"Sprite/ui/field", Edges::Of(18, 12)};

} // namespace

// `constinit` makes the compiler refuse a value that it cannot compute, so code that runs before
// `main` can already read the theme. The entries must keep the order of the members in `Theme`, as
// designated initialisers require. An entry left out takes the default of its member: `tile` has a
// minimum size of 0 by 0, and `bare` has a face without a sprite.
constinit const Theme theme{
    .ink = ink,
    .inkMuted = inkMuted,
    .inkDark = inkDark,
    .gold = Color::Rgb(0xffd871),
    .good = Color::Rgb(0x2fe0a5),
    .bad = Color::Rgb(0xff6470),
    .sky = Color::Rgb(0x55c8ff),
    .pink = Color::Rgb(0xff8ac2),
    .violet = Color::Rgb(0x9a66f0),
    .backdrop = Color::Rgb(0x140c2b),
    .shade = Color::Rgb(0x06030f, 0.68f),
    .dimmed = Color::Rgb(0x6c6680),
    .black = Color::Rgb(0x000000),
    .white = Color::Rgb(0xffffff),
    .clear = Color::Rgb(0x000000, 0),

    .display = Outlined(48, 28, 4),
    .title = Line(32, 20, TextAlign::Center),
    .heading = Line(26, 18),
    .number = Line(26, 16, TextAlign::Right),
    .outlined = Outlined(24, 16, 3),
    .small = Line(20, 15),
    .body = {.size = 24, .color = ink, .lineSpacing = 1.08f, .minSize = 18},
    .caption = {.size = 20, .color = inkMuted, .minSize = 16},

    .primary = PushButton("Sprite/ui/button_primary", inkDark),
    .secondary = PushButton("Sprite/ui/button_secondary"),
    .accent = PushButton("Sprite/ui/button_accent"),
    .danger = PushButton("Sprite/ui/button_danger"),
    .positive = PushButton("Sprite/ui/button_positive"),
    .tab = {.face = {"Sprite/ui/tab_off", {10, 6, 10, 8}},
            .selectedFace = {"Sprite/ui/tab_on"},
            .text = Line(24, 16, TextAlign::Center),
            .minSize = {80, 60},
            .iconSize = 36},
    .round = {.face = {"Sprite/ui/button_round", {6, 4, 6, 8}},
              .text = Line(26, 16, TextAlign::Center),
              .minSize = {64, 64},
              .iconSize = 38},
    .tile = {.face = card, .selectedFace = cardSelected, .text = Line(24, 16, TextAlign::Center), .iconSize = 64},
    .bare = {.text = Line(24, 16, TextAlign::Center), .minSize = {48, 48}, .iconSize = 60},
    .dropdown = {.face = field, .text = Line(24, 16), .minSize = {160, 56}},
    .checkBox = {"Sprite/ui/check_off", "Sprite/ui/check_on"},
    .radio = {"Sprite/ui/radio_off", "Sprite/ui/radio_on", true},
    .onOff = {"Sprite/ui/toggle_off", "Sprite/ui/toggle_on"},

    .panel = {.sprite = "Sprite/ui/panel", .padding = {28, 28, 28, 32}, .blocksTaps = true},
    .card = card,
    .cardSelected = cardSelected,
    .inset = {"Sprite/ui/inset", Edges::Of(14, 12)},
    .field = field,
    .pill = {"Sprite/ui/pill", Edges::Of(16, 6)},
    .titlePlate = {"Sprite/ui/title_plate", {48, 10, 48, 14}},
    .iconFrame = {"Sprite/ui/icon_frame", Edges::Of(10, 10)},
    .badge = {"Sprite/ui/badge", Edges::Of(9, 2)},
    .tag = {"Sprite/ui/tag", Edges::Of(18, 3)},
    .toast = {"Sprite/ui/toast", Edges::Of(30, 16)},
    .speech = {"Sprite/ui/speech", {24, 16, 24, 34}},
    .topBar = {.sprite = "Sprite/ui/bar_top", .padding = {12, 10, 12, 18}, .blocksTaps = true},
    .bottomBar = {.sprite = "Sprite/ui/bar_bottom", .padding = {8, 14, 8, 8}, .blocksTaps = true},
    .divider = {"Sprite/ui/divider"},
    .rounded = {"Sprite/ui/rounded", Edges::Of(12, 6)},
    .circle = {"Sprite/ui/circle"},
    .gaugeTrack = {"Sprite/ui/gauge_track", Edges::Of(2, 2)},
    .gaugeFill = {"Sprite/ui/gauge_fill"},
    .sliderTrack = {"Sprite/ui/slider_track"},
    .sliderFill = {"Sprite/ui/slider_fill"},
    .sliderKnob = {"Sprite/ui/slider_knob"},
    .scrollThumb = {"Sprite/ui/scroll_thumb"},
    .dropdownArrow = {"Sprite/ui/dropdown_arrow"},

    .gapTiny = 2,
    .gapSmall = 6,
    .gap = 12,
    .gapLarge = 20,
    .gapHuge = 36,
    .iconTiny = 28,
    .iconSmall = 40,
    .icon = 64,
    .iconLarge = 96,
    .iconHuge = 144,
    .dialogWidth = 580,
    .dialogMaxHeight = 980,
    .sheetWidth = 628,
    .rowButtonWidth = 156,
    .compactHeight = 56,
};
