#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/text/text_style.h"
#include "engine/ui/layout.h"

/// What is drawn behind a widget, and how far the content keeps from its edges.
struct Surface {
    std::string_view sprite;
    Edges padding;
    Color tint;
    bool blocksTaps = false;

    constexpr Surface Tinted(Color color) const { return {sprite, padding, color, blocksTaps}; }
};

struct ButtonStyle {
    Surface face;
    /// Each is the same as `face` when it names no sprite.
    Surface disabledFace;
    Surface selectedFace;
    TextStyle text;
    Vec2 minSize{0, 0};
    float iconSize = 0;
};

struct ToggleStyle {
    std::string_view off;
    std::string_view on;
    /// Switching it on switches off its siblings, and a tap never switches it off.
    bool exclusive = false;
};

/// The look of every screen. Screens name these and hold no colours, text sizes or spacings of their own.
struct Theme {
    Color ink, inkMuted, inkDark, gold, good, bad, sky, pink, violet;
    /// `backdrop` fills a screen, `shade` dims what is behind a dialog, `dimmed` tints what is locked or used up.
    Color backdrop, shade, dimmed, black, white, clear;

    /// One line each, shrinking to fit. `display` and `outlined` stand out against pictures.
    TextStyle display, title, heading, number, outlined, small;
    /// These wrap.
    TextStyle body, caption;

    ButtonStyle primary, secondary, accent, danger, positive;
    /// `tab` and `tile`, which looks like a card, show `SetSelected`. `bare` has no face at all.
    ButtonStyle tab, round, tile, bare, dropdown;
    ToggleStyle checkBox, radio, onOff;

    Surface panel, card, cardSelected, inset, field, pill, titlePlate, iconFrame, badge, tag, toast, speech;
    Surface topBar, bottomBar, divider;
    /// White shapes, for `Tinted`.
    Surface rounded, circle;
    Surface gaugeTrack, gaugeFill, sliderTrack, sliderFill, sliderKnob, scrollThumb, dropdownArrow;

    float gapTiny, gapSmall, gap, gapLarge, gapHuge;
    float iconTiny, iconSmall, icon, iconLarge, iconHuge;
    float dialogWidth, dialogMaxHeight, sheetWidth;
    /// Of a button in a list row, and the height of a button where room is short.
    float rowButtonWidth, compactHeight;
};

extern const Theme theme;
