/*
 * Builds the row of menu buttons and the parts that each button shows or hides as its feature is
 * switched off, unlocked or opened. Those parts are made once in the button's constructor, and
 * `SetAvailable` and `SetOpen` then change them in place. The order of the `AddButton` calls fixes
 * the index by which `GetButton` finds a button.
 */
#include "app/global_menu/menu_bar.h"

#include "app/effects/button_animation.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/device/battery_mode.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

namespace {

constexpr int overThePanels = 1;
constexpr float barHeight = 103;
constexpr float bannerHeight = 48;
constexpr float iconSide = 50;
constexpr float captionSize = 18;
constexpr float sparkleScale = 60;
constexpr float unlockPunch = 0.5f;

} // namespace

MenuBarButton::MenuBarButton(std::string_view panelName) : Button(theme.tab) {
    // One name serves for everything: "SHOP" names the node, loads the icon "menu_shop" and picks
    // the caption "UI_GLOBAL_MENU_SHOP".
    const std::string panel(panelName);
    Named(panel).Padding(theme.gapTiny).Silent().Attach<ButtonAnimation>(ButtonAnimation::BUTTON_TYPE::GLOBAL);
    icon = ui::Icon(SpriteLoader::LoadResourceIcon("menu_" + text::ToLower(panel)), iconSide);
    Label& caption = ui::Label(Text("UI_GLOBAL_MENU_" + panel), theme.small).FontSize(captionSize).Centered();
    // The negative gap draws the caption up against the icon.
    Content().Add(ui::Column(icon, caption).Gap(-theme.gapTiny).AlignItems(Align::Center));

    padlock = ui::Icon("Sprite/ui/lock", theme.iconTiny).At(Anchor::TopRight).Active(false);
    With(padlock, mark = ui::AttentionBadge());
    // Under the icon and the caption, so that the sparkles of the open tab never hide its name.
    buttonEffectObj = Create();
    buttonEffectObj->SetSiblingIndex(0);
    buttonEffectObj->scale = Vec2(sparkleScale);
}

void MenuBarButton::SetAvailable(bool available) {
    // The manager sets every button again on each update. Without this return, a button that was
    // available all along would replay its unlock effect each time.
    if (available == IsInteractable()) return;
    SetInteractable(available);
    icon->color = available ? GetEnableColor() : GetDisableColor();
    padlock->SetActive(!available);
    mark->visible = available;
    if (!available) return;
    // Reached only when the button turns from unavailable to available.
    Tween(icon).PunchScale(unlockPunch, 0.6s);
    ParticleEffect::PlayOnce(*buttonEffectObj, "reward_burst");
}

void MenuBarButton::SetOpen(bool open) {
    SetSelected(open);
    // Cleared on opening as well as on closing, so opening twice does not stack two sparkles.
    buttonEffectObj->DestroyChildren();
    // In low battery mode an open tab is still shown as selected, just without particles.
    if (open && !BatteryMode::IsLow()) buttonEffectObj->Create<ParticleEffect>("sparkle");
}

MenuBar::MenuBar() : Canvas({layers::menu_ui, overThePanels}) {
    row = ui::Row().Equal().Gap(theme.gapTiny).AlignItems(Align::Stretch).Background(theme.bottomBar).Height(barHeight);
    Add(ui::Cover().Tint(theme.backdrop).Height(bannerHeight).At(Anchor::Bottom));
    // Raised by the banner's strip: the row spans 48 to 151 from the bottom edge.
    Add(row->At(Anchor::Bottom, {0, bannerHeight}).FillWidth());
}

MenuBarButton& MenuBar::AddButton(std::string_view panelName) {
    return *globalButtonlList.emplace_back(row->Create<MenuBarButton>(panelName));
}

void MenuBar::ShowInPlaceOfButtons(Widget& content) {
    // The buttons are hidden, not removed, so the indexes that `GetButton` takes remain valid.
    for (const Handle<MenuBarButton>& button : globalButtonlList) button->SetActive(false);
    row->Add(content);
}
