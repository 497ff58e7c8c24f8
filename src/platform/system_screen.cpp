/*
 * Gives the platform's screens their common panel, closing buttons and back-key handling. Each
 * screen sets the same static hook, which looks up the open screens at every key press, so none
 * has to remove it on closing.
 */
#include "platform/system_screen.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace platform {

SystemScreen::SystemScreen() : Canvas({screenLayer}) {
    KeepAcrossScenes();
    Input::Instance().interceptBack = PassBackToTopmost;
}

Box& SystemScreen::AddPanel(std::string title) {
    Box& panel = title.empty() ? ui::Panel() : ui::TitledPanel(ui::TitlePlate(std::move(title)));
    Add(ui::Cover(panel.Width(theme.dialogWidth)));
    panel.scale = Vec2(0.9f);
    Tween(panel).ScaleTo(1, 0.15s).Ease(Ease::OutBack).InRealTime();
    return panel;
}

Button& SystemScreen::ClosingButton(std::string text, const ButtonStyle& style, std::function<void()> action) {
    return ui::Button(std::move(text), style).OnClick([this, action] {
        Destroy();
        if (action) action();
    });
}

bool SystemScreen::PassBackToTopmost() {
    const std::vector<SystemScreen*> open = World::Instance().FindAll<SystemScreen>();
    // Relies on FindAll listing the topmost screen last.
    if (!open.empty()) open.back()->OnBack();
    // The list was taken before OnBack, so the key counts as handled even when that closed the
    // last screen. With no screen open, false leaves the key to the game.
    return !open.empty();
}

} // namespace platform
