/*
 * Small marks for other widgets to carry. The badge asks its condition and throbs in `LateUpdate`,
 * the star row rebuilds its icons when its count changes, and the functions in `ui` make the marks
 * ready styled.
 */
#include "app/widgets/marks.h"

#include <cmath>

#include "app/effects/sprite_tween.h"
#include "engine/scene/time.h"
#include "foundation/master/text.h"

namespace {

constexpr int largestCount = 99;
constexpr Seconds lookInterval = 0.25s;
// The dot's scale swings between 0.92 and 1.08.
constexpr float throbDepth = 0.08f;
// A full throb takes 2π / 6, or about 1.05 s.
constexpr double throbSpeed = 6; // radians a second
// As a share of a star's side: stars of 20 units overlap by 6.
constexpr float starOverlap = 0.3f;
constexpr float newTagTextSize = 16;

} // namespace

AttentionBadge::AttentionBadge() {
    // Only the dot is switched off, not the badge around it, so `LateUpdate` can go on asking the
    // condition.
    At(Anchor::Center).Fill().Add(dot = ui::Badge().Named("badge").Active(false));
}

AttentionBadge& AttentionBadge::SetOn(bool value) {
    dot->SetActive(value);
    return *this;
}

AttentionBadge& AttentionBadge::SetCount(int count) {
    // 99 is written as it is, 100 as "99+".
    dot->SetText(count > largestCount ? std::to_string(largestCount) + "+" : std::to_string(count));
    return SetOn(count > 0);
}

AttentionBadge& AttentionBadge::Watch(std::function<bool()> condition) {
    watched = std::move(condition);
    return *this;
}

void AttentionBadge::LateUpdate() {
    // `OnEnable` resets `nextLook`, so a badge that reappears asks at once. While a condition is
    // watched, its answer replaces whatever `SetOn` was told by hand.
    if (watched && Time::Real() >= nextLook) {
        nextLook = Time::Real() + lookInterval;
        SetOn(watched());
    }
    dot->scale = Vec2(1 + throbDepth * static_cast<float>(std::sin(Time::Real().count() * throbSpeed)));
}

StarRow::StarRow(float starSide) : Chainable(Axis::Horizontal), side(starSide) {
    Gap(-side * starOverlap).JustifyItems(Justify::Center);
}

StarRow& StarRow::SetCount(int count) {
    if (count == Count()) return *this;
    DestroyChildren();
    for (int i = 0; i < count; ++i) Add(ui::Icon("Sprite/ui/star", side));
    return *this;
}

AttentionBadge& ui::AttentionBadge() {
    return Make<::AttentionBadge>();
}

StarRow& ui::Stars(int count, float side) {
    return Make<StarRow>(side).SetCount(count);
}

Label& ui::NewTag() {
    return Tag(Text("UI_MARK_NEW")).FontSize(newTagTextSize).At(Anchor::TopLeft, {-theme.gap, theme.gap});
}

Widget& ui::Framed(Handle<Widget> picture, float side) {
    return Stack(picture).Background(theme.iconFrame).Size(side).AlignX(Align::Center);
}

Image& ui::Spinner(float side) {
    ::Image& spinner = Icon("Sprite/ui/spinner", side).AlignX(Align::Center);
    // One full turn a second, ending at the angle where it began.
    spinner.Attach<SpriteTween>(0.f, -360.f, 1s);
    return spinner;
}
