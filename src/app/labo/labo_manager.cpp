/*
 * Fills a panel with feature tiles and keeps the attention mark on the menu-bar button that opens
 * it. A feature reaches its tile by name through `Tile` and connects what it should do; a tap or
 * `OnLaboButtonClick` then leads to the tile's `Open`. The button's mark is on while the set of
 * reasons is not empty, and both methods that change the set refresh the mark afterwards.
 */
#include "app/labo/labo_manager.h"

#include <stdexcept>

#include "app/dialogs/help_dialog_button.h"
#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/leave_battle.h"
#include "app/labo/labo_tile.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/widgets/marks.h"
#include "online/board/bbs_menu_dialog.h"
#include "story/flow/story_flow.h"

namespace {

constexpr auto labo = GlobalMenuManager::MENU_PANEL_INDEX::LABO;
constexpr int tilesInARow = 3;

void OpenGeneralBoard() {
    constexpr int minStage = 300;
    BbsMenuDialog::CreateInstance()
        .Init("LABO_BBS", 0, minStage, Text("UI_BBS_TITLE"), Text("UI_BBS_POST_DESC"))
        .Show();
}

} // namespace

/// The tiles, three to a row: places to fight, things to gather, and other players.
class LaboPanel final : public ScrollMenuPanel {
public:
    LaboPanel() : ScrollMenuPanel(Text("UI_GLOBAL_MENU_LABO"), Form::Tab) {
        Rows().Columns(tilesInARow);
        // The nine tiles are added in reading order and fill three rows. Their names are also the
        // keys for `FindTile`, so a renamed tile must be renamed wherever it is looked up.
        AddTile("quest_normal", theme.sky);
        AddTile("quest_hard", theme.bad);
        AddTile("bounty", theme.gold);
        AddTile("material_mining", theme.good);
        AddTile("omamori", theme.pink);
        AddTile("dictionary", theme.violet);
        AddTile("tournament", theme.gold);
        AddTile("bbs", theme.sky);
        AddTile("story_maker", theme.pink);
    }

    // Relies on a tile's node bearing the `buttonName` it was created with. An unknown name gives
    // null, which `Tile` turns into an exception and `OnLaboButtonClick` ignores.
    LaboTile* FindTile(std::string_view buttonName) {
        for (LaboTile* tile : Rows().GetMenuItemObjList<LaboTile>()) {
            if (tile->name == buttonName) return tile;
        }
        return nullptr;
    }

private:
    void AddTile(std::string_view buttonName, Color glow) {
        LaboTile& tile = Rows().CreateMenuItemAndGet<LaboTile>(buttonName, glow);
        // The handler is kept by the very tile it refers to, so the reference is good whenever it
        // runs.
        tile.OnClick([&tile] { tile.Open(); });
    }
};

// Defined here, where `LaboPanel` is a complete type; the header only declares it.
LaboManager::LaboManager() = default;

void LaboManager::OnCreate() {
    GlobalMenuManager::Instance().RegisterPanel(labo, *this);
    buttonMarkImageObj = GlobalMenuManager::Instance().Mark(labo);
    UpdateMenuButtonMark();
    Tile("bbs").Connect(*this, OpenGeneralBoard);
    // The scene change is handed over as a function, so it waits until the screen has faded out.
    Tile("story_maker").Connect(*this, [] { LeaveBattle(StoryFlow::ForceSceneChangeToStoryMaker); });
    NotificationManager::Regist<OnGlobalMenuPanelShow>(*this, [](const OnGlobalMenuPanelShow& shown) {
        // The event is sent for whichever panel opens, so the others are filtered out.
        if (shown.PANEL_NAME != EnumName(labo)) return;
        HelpDialogButton::CheckAndShowDialog("lab", "UI_HELPDIALOG_LAB_TITLE", "UI_HELPDIALOG_LAB_BODY",
                                             "help_library");
    });
}

LaboTile& LaboManager::Tile(std::string_view buttonName) {
    LaboTile* tile = Panel().FindTile(buttonName);
    if (!tile) throw std::logic_error("The Labo has no tile named " + std::string(buttonName));
    return *tile;
}

void LaboManager::OnLaboButtonClick(std::string_view buttonName) {
    if (LaboTile* tile = Panel().FindTile(buttonName)) tile->Open();
}

bool LaboManager::IsLaboAvailable() const {
    return GlobalMenuManager::Instance().IsButtonAvailable(labo);
}

// Reasons are a set: giving one twice counts once, and a single removal withdraws it. With "a" and
// "b" given, removing "a" leaves the mark on and removing "b" then turns it off.
void LaboManager::AddButtonMarkDispFlag(const std::string& reason) {
    buttonMarkDispFlagList.insert(reason);
    UpdateMenuButtonMark();
}

void LaboManager::RemoveButtonMarkDispFlag(const std::string& reason) {
    buttonMarkDispFlagList.erase(reason);
    UpdateMenuButtonMark();
}

// Each tile needs a reason of its own. If two shared one, switching the first off would withdraw
// it for the second as well. An unknown tile name throws before any reason is changed.
void LaboManager::MarkTile(std::string_view buttonName, const std::string& reason, bool isOn) {
    Tile(buttonName).Mark().SetOn(isOn);
    isOn ? AddButtonMarkDispFlag(reason) : RemoveButtonMarkDispFlag(reason);
}

void LaboManager::UpdateMenuButtonMark() {
    // The handle is empty until `OnCreate` fetches the mark. A reason given earlier waits in the
    // set and is shown by the call made there.
    if (buttonMarkImageObj) buttonMarkImageObj->SetOn(!buttonMarkDispFlagList.empty());
}
