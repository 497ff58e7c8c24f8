#pragma once

#include <string>

#include "engine/scene/singleton_component.h"

class MenuPanel;

/// The part of a feature's manager that opens and closes its panel. The panel is built when it is first wanted, and
/// everything else works without it. Managers derive from `PanelManager`.
class MenuPanelOwner {
public:
    /// Holds the pause reason, shows the panel and fills it.
    virtual void ShowMenuPanel();
    /// Hides the panel and lifts the reason; false when it was not showing. The close button does the same.
    virtual bool Hide();
    void HideMenuPanel() { Hide(); }
    bool IsOpened() const;
    /// Refreshes the panel if it is showing.
    virtual void UpdateMenuPanel();

    /// Builds the panel if need be.
    MenuPanel& GetMenuPanel();
    void InitMenuPanel();

    /// Holds or lifts the reason on the stage clock, the playfield and the battle's buttons.
    void StopStageState();
    void ResumeStageState();

protected:
    using PanelMaker = MenuPanel& (*)();

    MenuPanelOwner(std::string reason, PanelMaker maker) : pauseReason(std::move(reason)), makePanel(maker) {}
    ~MenuPanelOwner() = default;

private:
    std::string pauseReason;
    PanelMaker makePanel;
    Handle<MenuPanel> menuPanelObj;
};

/// The base of a scene's manager that has a panel. With its constructor in the source file, the manager's header needs
/// only a forward declaration of the panel.
///
///     VipManager::VipManager() : PanelManager("VIP_MENU") {}
template <class Manager, class PanelClass>
class PanelManager : public SingletonComponent<Manager>, public MenuPanelOwner {
protected:
    /// The panels of the menu bar give no reason, as the bar holds its own.
    explicit PanelManager(std::string reason = {})
        : MenuPanelOwner(std::move(reason), []() -> MenuPanel& { return Spawn<PanelClass>(); }) {}

    /// Builds the panel if need be.
    PanelClass& Panel() { return static_cast<PanelClass&>(GetMenuPanel()); }
};
