#pragma once

#include <functional>

#include "engine/ui/ui.h"

/// A throbbing red dot on its parent's top right corner: there is something to do in there. It is off at first.
class AttentionBadge final : public Chainable<AttentionBadge, Widget> {
public:
    AttentionBadge();

    AttentionBadge& SetOn(bool value);
    bool IsOn() const { return dot->IsActive(); }
    /// On with that number in it, or off for 0.
    AttentionBadge& SetCount(int count);
    /// Keeps itself up to date by asking a few times a second.
    AttentionBadge& Watch(std::function<bool()> condition);

private:
    void OnEnable() override { nextLook = {}; }
    void LateUpdate() override;

    Handle<Label> dot;
    std::function<bool()> watched;
    Seconds nextLook{};
};

/// Overlapping stars that show a rarity.
class StarRow final : public Chainable<StarRow, Box> {
public:
    explicit StarRow(float starSide = theme.iconTiny);

    StarRow& SetCount(int count);
    int Count() const { return static_cast<int>(Children().size()); }

private:
    float side;
};

namespace ui {

::AttentionBadge& AttentionBadge();
StarRow& Stars(int count = 0, float side = theme.iconTiny);
/// "NEW" over its parent's top left corner.
::Label& NewTag();
/// A picture in a square well.
Widget& Framed(Handle<Widget> picture, float side = theme.iconLarge);
/// Turns for as long as it shows: something is loading.
::Image& Spinner(float side = theme.icon);

} // namespace ui
