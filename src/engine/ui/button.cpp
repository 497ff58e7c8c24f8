/*
 * Derives a button's look from its state and animates its sinking. RefreshLook turns selected,
 * greyed and interactable into face, alpha and ink, so a change to one of them must be followed by
 * a call to it. The sinking runs apart from that: a press sets sunk to 1, LateUpdate lets it fall
 * and scales the content, and Draw shrinks and darkens the face to match.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <utility>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float sinkDepth = 5; // by which the longer side shortens at each end
constexpr float sunkBrightness = 0.82f;
constexpr float riseSeconds = 0.12f;
constexpr float disabledAlpha = 0.8f;

// Fully sunk, a button 200 long gets 1 - 10 / 200 = 0.95, which is 5 off each end. The icon size
// keeps the divisor from getting too small for tiny buttons.
float SunkScale(Vec2 size, float sunk) {
    return 1 - sunk * 2 * sinkDepth / std::max({size.x, size.y, theme.icon});
}

} // namespace

Button::Button(const ButtonStyle& style) : buttonStyle(style) {
    // Must come before RefreshLook, which reaches through contentRow.
    Add(contentRow = ui::Row().Centered().Gap(theme.gapSmall));
    MinWidth(style.minSize.x).MinHeight(style.minSize.y).Padding(style.face.padding);
    Taps();
    RefreshLook();
}

Label& Button::Caption() {
    if (!captionLabel) contentRow->Add(captionLabel = ui::Label(buttonStyle.text).Ink(theme.ink).FillHeight());
    return *captionLabel;
}

Button& Button::SetText(std::string text) {
    Caption().SetText(std::move(text));
    return *this;
}

Image& Button::Icon() {
    // Index 0 puts the icon before the caption, whichever was made first.
    if (!iconImage) contentRow->Add(iconImage = ui::Icon(buttonStyle.iconSize)).SetSiblingIndex(0);
    return *iconImage;
}

Button& Button::SetIcon(std::string_view path) {
    // An empty path hides the icon, which then takes no room.
    Icon().SetSprite(path).Active(!path.empty());
    return *this;
}

Button& Button::SetStyle(const ButtonStyle& style) {
    buttonStyle = style;
    RefreshLook();
    return *this;
}

Button& Button::SetSelected(bool value) {
    if (std::exchange(selected, value) != value) RefreshLook();
    return *this;
}

Button& Button::SetGreyed(bool value) {
    if (std::exchange(greyed, value) != value) RefreshLook();
    return *this;
}

Button& Button::Silent() {
    silent = true;
    return *this;
}

void Button::OnStateChanged() {
    if (IsPressed()) sunk = 1;
    RefreshLook();
}

void Button::RefreshLook() {
    // A selected button that cannot be tapped is the current choice, not an unavailable one.
    const bool looksDisabled = LooksDisabled() && !selected;
    // The mixed branches yield a temporary copy, which the reference keeps alive until the method
    // ends.
    const Surface& special = looksDisabled ? buttonStyle.disabledFace : selected ? buttonStyle.selectedFace : Surface{};
    // A style without a sprite for the state falls back to its ordinary face.
    const Surface& face = special.sprite.empty() ? buttonStyle.face : special;
    SetBackground({.sprite = face.sprite, .tint = face.tint});
    contentRow->alpha = looksDisabled ? disabledAlpha : 1;
    SpreadInk(*contentRow, looksDisabled ? theme.ink : buttonStyle.text.color);
}

void Button::SpreadInk(Node& node, Color ink) {
    if (auto* label = dynamic_cast<Label*>(&node)) label->SetButtonInk(ink);
    for (Node* child : node.Children()) {
        // A nested button spreads its own ink.
        if (!dynamic_cast<Button*>(child)) SpreadInk(*child, ink);
    }
}

void Button::ArrangeContent(const Rect& room) {
    RefreshLook(); // for labels that have joined since
    Widget::ArrangeContent(room);
}

void Button::OnClicked() {
    if (const auto& playSound = UiSystem::Instance().playClickSound; playSound && !silent) playSound();
    Activate();
    Widget::OnClicked();
}

void Button::LateUpdate() {
    if (sunk == 0) return;
    // Landing on exactly 0 lets later frames return early, once full scale has been written below.
    if (!IsPressed()) sunk = std::max(0.f, sunk - Time::RealDelta() / riseSeconds);
    // The button's own scale is left to the screen's tweens.
    contentRow->scale = Vec2(SunkScale(GetSize(), sunk));
}

void Button::Draw(Painter& painter) {
    const float brightness = glm::mix(1.f, sunkBrightness, sunk);
    // Only the drawn face shrinks; the size that layout gave stays.
    DrawBackground(painter, Rect::Around({0, 0}, GetSize() * SunkScale(GetSize(), sunk)),
                   {brightness, brightness, brightness, 1});
}

Button& ui::Button(std::string text, const ButtonStyle& style) {
    return Make<::Button>(style).SetText(std::move(text));
}

// The minimum height serves as the minimum width too, so that a small icon gets a square button.
Button& ui::IconButton(std::string_view path, const ButtonStyle& style) {
    return Make<::Button>(style).SetIcon(path).MinWidth(style.minSize.y).AlignX(Align::Center).AlignY(Align::Center);
}
