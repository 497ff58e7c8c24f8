/*
 * Keeps track of the one open panel and holds the battle to suit it. A press goes through
 * `OnButtonClick`, which closes whatever is open before `Open` shows the next; a panel's own close
 * action also ends in `Hide`. `showingPanelIndex` is the record of what is open. The bar's buttons
 * and `menuPanelList` are both indexed by the panel's enum value, so the two must keep the same
 * order.
 */
#include "app/global_menu/global_menu_manager.h"

#include <utility>

#include "app/events/notification_manager.h"
#include "app/global_menu/menu_bar.h"
#include "app/global_menu/stage_header.h"
#include "app/panels/menu_panel.h"
#include "app/panels/panel_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/stage/stage_manager.h"

namespace {

using Panel = GlobalMenuManager::MENU_PANEL_INDEX;

constexpr const char* STAGE_STATE_FLAG_NAME = "GLOBAL_MENU";

// The player and shop panels let the battle run and only switch off taps on stage objects; the
// other five hold the stage.
void HoldStage(Panel panel) {
    const bool battleGoesOn = panel == Panel::PLAYER || panel == Panel::SHOP;
    if (battleGoesOn) {
        StageStateManager::Instance().SetDisableFlag(StageStateManager::TYPE::STAGE_OBJ_TAP, STAGE_STATE_FLAG_NAME);
    } else {
        StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::panel);
    }
}

} // namespace

void GlobalMenuManager::OnCreate() {
    header = Spawn<StageHeader>();
    bar = Spawn<MenuBar>();
    // Buttons are added in the order of the enum, which makes a panel's value its button's index:
    // GACHA, the fifth name, is 4.
    for (const Panel panel : EnumValues<Panel>()) {
        bar->AddButton(EnumName(panel)).OnClick([this, panel] { OnButtonClick(EnumName(panel)); });
    }
    NotificationManager::Regist<OnSystemDisableDataUpdate>(*this, [this](const auto&) { UpdateAvailability(); });
}

MenuBarButton& GlobalMenuManager::GetButton(Panel panel) const {
    return bar->GetButton(GetPanelIndexFromPanelIndexEnum(panel));
}

AttentionBadge& GlobalMenuManager::Mark(Panel panel) {
    return GetButton(panel).Mark();
}

bool GlobalMenuManager::IsButtonAvailable(Panel panel) const {
    return GetButton(panel).IsInteractable();
}

void GlobalMenuManager::UpdateAvailability() {
    const SystemDisableList& switchedOff = StageManager::Instance().systemDisableMasterList;
    for (const Panel panel : EnumValues<Panel>()) {
        GetButton(panel).SetAvailable(!IsSwitchedOff(switchedOff, "menu", EnumName(panel)));
    }
}

void GlobalMenuManager::OnButtonClick(std::string_view panelName) {
    if (!StageStateManager::Instance().IsEnable(StageStateManager::TYPE::GLOBAL_MENU_TAP)) return;
    const std::optional<Panel> panel = GetPanelIndexFromButtonName(panelName);
    if (!panel || !IsButtonAvailable(*panel)) return;

    // Read before `Hide` clears the record; otherwise a press on the open panel's button would
    // close it and open it again at once.
    const bool wasOpen = IsShowing(*panel);
    Hide();
    // When the pressed panel has no living owner, the one that was open still closes.
    if (MenuPanelOwner* owner = OwnerOf(*panel); owner && !wasOpen) Open(*panel, *owner);
}

void GlobalMenuManager::ForceShowMenu(std::string_view panelName) {
    if (showingPanelIndex != GetPanelIndexFromButtonName(panelName)) OnButtonClick(panelName);
}

void GlobalMenuManager::Open(Panel panel, MenuPanelOwner& owner) {
    // Recorded first, so whatever runs during the opening, including the handlers of the
    // notification below, already finds `IsShowing` true.
    showingPanelIndex = panel;
    HoldStage(panel);
    GetButton(panel).SetOpen(true);

    MenuPanel& menuPanel = owner.GetMenuPanel();
    // Lets a close from within the panel also clear the record and the button's lit state.
    menuPanel.SetCloseAction([this] { Hide(); });
    menuPanel.Show();
    owner.UpdateMenuPanel();
    NotificationManager::Notify(OnGlobalMenuPanelShow{std::string(EnumName(panel))});
}

bool GlobalMenuManager::Hide() {
    // Emptied before anything else, so a nested call, should hiding the panel lead back here,
    // finds nothing open and returns false.
    const std::optional<Panel> panel = std::exchange(showingPanelIndex, std::nullopt);
    if (!panel) return false;
    if (MenuPanelOwner* owner = OwnerOf(*panel)) owner->GetMenuPanel().Hide();
    GetButton(*panel).SetOpen(false);
    StagePause::Release(STAGE_STATE_FLAG_NAME);
    return true;
}

MenuPanelOwner* GlobalMenuManager::OwnerOf(Panel panel) const {
    const Registration& registration = menuPanelList[GetPanelIndexFromPanelIndexEnum(panel)];
    // The raw `owner` pointer is only handed out while `life` says the registered component still
    // exists. A place that was never registered gives null too.
    return registration.life ? registration.owner : nullptr;
}
