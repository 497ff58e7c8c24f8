#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/scene/singleton_component.h"

class AttentionBadge;
class MenuBar;
class MenuBarButton;
class MenuPanelOwner;
class StageHeader;

/// Runs the frame of the battle screen: the header above, and below it the bar whose seven buttons each open one
/// feature's panel. At most one is open. A feature joins in when it is created:
///
///     GlobalMenuManager::Instance().RegisterPanel(GlobalMenuManager::MENU_PANEL_INDEX::GACHA, *this);
///     GlobalMenuManager::Instance().Mark(GlobalMenuManager::MENU_PANEL_INDEX::GACHA).SetOn(hasFreeDraw);
class GlobalMenuManager final : public SingletonComponent<GlobalMenuManager> {
public:
    NAMED_MEMBER_ENUM(MENU_PANEL_INDEX, PLAYER, SERVANT, ARTIFACT, MISSION, GACHA, SHOP, LABO);

    /// The button then shows that `PanelManager`'s panel and has it updated. Until then it does nothing.
    template <class Manager>
    void RegisterPanel(MENU_PANEL_INDEX panel, Manager& manager) {
        menuPanelList[GetPanelIndexFromPanelIndexEnum(panel)] = {&manager, Handle<Behaviour>(manager)};
    }
    /// The button's attention mark. It is not seen while the button is unavailable.
    AttentionBadge& Mark(MENU_PANEL_INDEX panel);
    MenuBarButton& GetButton(MENU_PANEL_INDEX panel) const;
    StageHeader& Header() { return *header; }
    MenuBar& Bar() { return *bar; }

    /// A press of the panel's button: opens the panel, or closes it if it is the open one.
    void OnButtonClick(std::string_view panelName);
    /// A press, unless the panel is open already. Like any press it is ignored while a dialog shows, which includes the
    /// dialog's own callback.
    void ForceShowMenu(std::string_view panelName);
    /// Closes the open panel; false when there was none.
    bool Hide();
    void ForceHideShowingMenuPanel() { Hide(); }

    bool IsShowing(MENU_PANEL_INDEX panel) const { return showingPanelIndex == panel; }
    bool IsAnyShowing() const { return showingPanelIndex.has_value(); }
    bool IsButtonAvailable(MENU_PANEL_INDEX panel) const;
    static std::optional<MENU_PANEL_INDEX> GetPanelIndexFromButtonName(std::string_view panelName) {
        return ParseEnum<MENU_PANEL_INDEX>(panelName);
    }
    /// The place of the panel among the buttons and panels.
    static std::size_t GetPanelIndexFromPanelIndexEnum(MENU_PANEL_INDEX panel) {
        return static_cast<std::size_t>(panel);
    }

private:
    struct Registration {
        MenuPanelOwner* owner = nullptr;
        Handle<Behaviour> life;
    };

    void OnCreate() override;
    void UpdateAvailability();
    void Open(MENU_PANEL_INDEX panel, MenuPanelOwner& owner);
    MenuPanelOwner* OwnerOf(MENU_PANEL_INDEX panel) const;

    Handle<StageHeader> header;
    Handle<MenuBar> bar;
    std::array<Registration, 7> menuPanelList;
    std::optional<MENU_PANEL_INDEX> showingPanelIndex;
};
