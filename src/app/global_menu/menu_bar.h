#pragma once

#include <string_view>
#include <vector>

#include "app/widgets/marks.h"

/// A button of the menu bar: an icon over a caption. It is padlocked while its feature is switched off.
class MenuBarButton final : public Button {
public:
    /// Journeys find it under the panel's name, as "#PLAYER".
    explicit MenuBarButton(std::string_view panelName);

    void SetAvailable(bool available);
    /// Lights it up while its panel is open.
    void SetOpen(bool open);
    AttentionBadge& Mark() { return *mark; }

    /// The icon's colours while its feature is switched off and on.
    static constexpr Color GetDisableColor() { return Color().WithAlpha(0.5f); }
    static constexpr Color GetEnableColor() { return Color(); }

private:
    Handle<Image> icon;
    Handle<Image> padlock;
    Handle<AttentionBadge> mark;
    Handle<Node> buttonEffectObj;
};

/// The row of buttons along the bottom of the battle screen, over the strip that is kept for the banner.
class MenuBar final : public Canvas {
public:
    MenuBar();

    MenuBarButton& AddButton(std::string_view panelName);
    MenuBarButton& GetButton(std::size_t index) const { return *globalButtonlList.at(index); }
    /// For the rest of the scene.
    void ShowInPlaceOfButtons(Widget& content);

private:
    Handle<Box> row;
    std::vector<Handle<MenuBarButton>> globalButtonlList;
};
