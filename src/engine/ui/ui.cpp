/*
 * Builds small shared pieces from labels and a stack, with looks taken from `theme`.
 */
#include "engine/ui/ui.h"

namespace {

constexpr float narrowestTitlePlate = 280;
constexpr float badgeSide = 30;
constexpr Vec2 badgeOffset{-8, -8};
constexpr float dividerHeight = 8;

} // namespace

Label& ui::TitlePlate(std::string text) {
    // The width stays between 280 and 580 - 2 * 36 = 508, so the plate is narrower than a dialog.
    return Label(std::move(text), theme.title)
        .Background(theme.titlePlate)
        .MinWidth(narrowestTitlePlate)
        .MaxWidth(theme.dialogWidth - 2 * theme.gapHuge)
        .Straddle(Anchor::Top);
}

Label& ui::Badge(std::string text) {
    // Without text this is a square of 30; a longer number widens it but keeps the height.
    return Label(std::move(text), theme.small)
        .Centered()
        .Background(theme.badge)
        .MinWidth(badgeSide)
        .Height(badgeSide)
        .Straddle(Anchor::TopRight, badgeOffset);
}

Label& ui::Tag(std::string text, Color color) {
    return Label(std::move(text), theme.outlined).FontSize(theme.small.size).Background(theme.tag.Tinted(color));
}

Widget& ui::Divider() {
    return Stack().Background(theme.divider).Height(dividerHeight);
}
