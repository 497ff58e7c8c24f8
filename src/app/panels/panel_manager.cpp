/*
 * Opens and closes a feature's panel together with the hold on the stage, and builds the panel on
 * first need.
 */
#include "app/panels/panel_manager.h"

#include "app/panels/menu_panel.h"
#include "battle/clock/stage_pause.h"

void MenuPanelOwner::ShowMenuPanel() {
    StopStageState();
    GetMenuPanel().Show();
    // Must follow `Show`, as a panel that is not showing is not refreshed.
    UpdateMenuPanel();
}

bool MenuPanelOwner::Hide() {
    if (!IsOpened()) return false;
    menuPanelObj->Hide();
    ResumeStageState();
    return true;
}

bool MenuPanelOwner::IsOpened() const {
    return menuPanelObj && menuPanelObj->IsShowing();
}

void MenuPanelOwner::UpdateMenuPanel() {
    if (!IsOpened()) return;
    menuPanelObj->Refresh();
    // Comes after `Refresh`, which can thus still find the flag false on the first filling.
    InitMenuPanel();
}

MenuPanel& MenuPanelOwner::GetMenuPanel() {
    if (!menuPanelObj) {
        menuPanelObj = makePanel();
        // Goes through the owner, as the panel's own `Hide` would leave the stage held.
        menuPanelObj->SetCloseAction([this] { Hide(); });
    }
    return *menuPanelObj;
}

void MenuPanelOwner::InitMenuPanel() {
    GetMenuPanel().isInitialized = true;
}

void MenuPanelOwner::StopStageState() {
    if (!pauseReason.empty()) StagePause::Hold(pauseReason, StagePause::panel);
}

void MenuPanelOwner::ResumeStageState() {
    if (!pauseReason.empty()) StagePause::Release(pauseReason);
}
