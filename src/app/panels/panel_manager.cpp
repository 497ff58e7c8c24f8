#include "app/panels/panel_manager.h"

#include "app/panels/menu_panel.h"
#include "battle/clock/stage_pause.h"

void MenuPanelOwner::ShowMenuPanel() {
    StopStageState();
    GetMenuPanel().Show();
    UpdateMenuPanel();
}

bool MenuPanelOwner::Hide() {
    if (!IsOpened()) return false;
    menuPanel->Hide();
    ResumeStageState();
    return true;
}

bool MenuPanelOwner::IsOpened() const {
    return menuPanel && menuPanel->IsShowing();
}

void MenuPanelOwner::UpdateMenuPanel() {
    if (!IsOpened()) return;
    menuPanel->Refresh();
    InitMenuPanel();
}

MenuPanel& MenuPanelOwner::GetMenuPanel() {
    if (!menuPanel) {
        menuPanel = makePanel();
        menuPanel->SetCloseAction([this] { Hide(); });
    }
    return *menuPanel;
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
