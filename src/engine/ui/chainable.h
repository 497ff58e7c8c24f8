#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/ui/layout.h"

struct Surface;

/// The setters that every widget has. Each returns the widget as its own class, so that calls chain in any order and
/// the result fits that class's handle. A kit class derives from `Chainable<Itself, ItsBase>` for that alone; a
/// screen simply derives from `Widget`.
template <class Self, class Base>
class Chainable : public Base {
public:
    using Base::Base;

    /// Journeys find it as "#name".
    Self& Named(std::string name) {
        This().name = std::move(name);
        return This();
    }
    /// An inactive widget takes no room.
    Self& Active(bool active) {
        This().SetActive(active);
        return This();
    }
    /// Tints its own picture, background or text, not its children.
    Self& Tint(Color tint) {
        This().color = tint;
        return This();
    }
    /// Draws the surface behind the content, and takes its padding.
    Self& Background(const Surface& surface) {
        This().SetBackground(surface);
        return This();
    }
    /// Cuts off whatever of its children sticks out.
    Self& Clipped() {
        This().SetClipsChildren(true);
        return This();
    }

    /// Lies over other things on purpose: a badge on an icon, a count on a portrait.
    Self& Overlapping() {
        This().SetOverlapsOthers(true);
        return This();
    }

    Self& Width(float width) { return MinWidth(width).MaxWidth(width); }
    Self& Height(float height) { return MinHeight(height).MaxHeight(height); }
    Self& Size(float width, float height) { return Width(width).Height(height); }
    Self& Size(float side) { return Size(side, side); }
    Self& MinWidth(float width) {
        Rules().minSize.x = width;
        return This();
    }
    Self& MaxWidth(float width) {
        Rules().maxSize.x = width;
        return This();
    }
    Self& MinHeight(float height) {
        Rules().minSize.y = height;
        return This();
    }
    Self& MaxHeight(float height) {
        Rules().maxSize.y = height;
        return This();
    }
    Self& Padding(Edges edges) {
        Rules().padding = edges;
        return This();
    }
    Self& Padding(float horizontal, float vertical) { return Padding(Edges::Of(horizontal, vertical)); }
    Self& Padding(float all) { return Padding(all, all); }

    /// In a row or column: shares the length that the others leave, by weight.
    Self& Grow(float weight = 1) {
        Rules().grow = weight;
        return This();
    }
    /// Where it goes in the room that its parent gives it.
    Self& AlignX(Align align) {
        Rules().alignX = align;
        return This();
    }
    Self& AlignY(Align align) {
        Rules().alignY = align;
        return This();
    }
    Self& FillWidth() { return AlignX(Align::Stretch); }
    Self& FillHeight() { return AlignY(Align::Stretch); }
    Self& Fill() { return FillWidth().FillHeight(); }

    /// An overlay, which takes no room, just inside that edge or corner of its parent. The offset has y up.
    Self& At(Anchor anchor, Vec2 offset = {0, 0}) { return Pin(anchor, anchor, offset); }
    /// An overlay centred on that edge or corner, half in and half out: a badge, a title plate.
    Self& Straddle(Anchor anchor, Vec2 offset = {0, 0}) { return Pin(Anchor::Center, anchor, offset); }
    /// An overlay whose own `pivot` lies on the parent's `anchor`.
    Self& Pin(Anchor pivot, Anchor anchor, Vec2 offset = {0, 0}) {
        LayoutRules& rules = Rules();
        rules.pivot = pivot;
        rules.anchor = anchor;
        rules.offset = offset;
        return This();
    }

    /// Each makes the widget tappable, and replaces the earlier action. A click is a release inside it.
    Self& OnClick(std::function<void()> action) {
        This().Taps().click = std::move(action);
        return This();
    }
    Self& OnPress(std::function<void()> action) {
        This().Taps().press = std::move(action);
        return This();
    }
    /// However the press ends.
    Self& OnRelease(std::function<void()> action) {
        This().Taps().release = std::move(action);
        return This();
    }
    /// Once, when the finger has rested on it for a moment; no click follows.
    Self& OnHold(std::function<void()> action) {
        This().Taps().hold = std::move(action);
        return This();
    }
    /// Clicks again and again for as long as it is held.
    Self& Repeating() {
        This().Taps().repeats = true;
        return This();
    }
    /// One that is not interactable swallows taps and does nothing.
    Self& Interactable(bool value) {
        This().SetInteractable(value);
        return This();
    }
    /// Keeps taps from whatever lies behind it.
    Self& BlockTaps(bool value = true) {
        This().SetBlocksTaps(value);
        return This();
    }
    /// Lets taps pass through it and all its children.
    Self& IgnoreTaps(bool value = true) {
        This().SetIgnoresTaps(value);
        return This();
    }

    /// Adds children, given as nodes or handles.
    template <class... Children>
    Self& With(Children&&... children) {
        (This().Add(children), ...);
        return This();
    }

private:
    Self& This() { return static_cast<Self&>(*this); }
    LayoutRules& Rules() { return This().EditLayout(); }
};
