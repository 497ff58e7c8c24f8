/*
 * Shows the rows of one mission tab at a time and gathers the claim marks of all four. The table
 * allTabs ties each tab to the counter that makes its rows, and the panel asks that counter anew
 * at every refresh. Clicks and count changes both end in UpdateMenuPanel, which settles the
 * current tab before the panel is refilled. The marks take a separate path through a set of flags,
 * which lights the tab badges and the menu button.
 */
#include "quests/mission/mission_manager.h"

#include <array>

#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/widgets/marks.h"
#include "battle/stage/stage_manager.h"
#include "engine/ui/toggle.h"
#include "foundation/master/text.h"
#include "quests/achievement/achieve_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/daily/daily_order_manager.h"
#include "quests/event/event_manager.h"

namespace {

using enum MissionManager::TAB_TYPE;

constexpr auto menuButton = GlobalMenuManager::MENU_PANEL_INDEX::MISSION;

// One entry of the tab table; makeRows is a plain function pointer, so that the table can be
// constexpr.
struct Tab {
    MissionManager::TAB_TYPE type;
    const char* name;
    const char* titleKey;
    std::vector<Widget*> (*makeRows)();
};

// Looks up the counter's instance only when rows are wanted, not when the table is built.
template <class Counter>
std::vector<Widget*> RowsOf() {
    return Counter::Instance().GetScrollMenuDispObjList();
}

// The order is that of the tabs on screen, and a tab's index is its place here. BEGINNER must stay
// first, as Refresh shows or hides tab 0 for it.
constexpr std::array<Tab, 4> allTabs{{
    {BEGINNER, "beginner", "UI_MISSION_TAB_BEGINNER", RowsOf<BeginnerMissionManager>},
    {DAILY, "daily", "UI_MISSION_TAB_DAILY", RowsOf<DailyOrderManager>},
    {EVENT, "event", "UI_MISSION_TAB_EVENT", RowsOf<EventManager>},
    {ACHIEVE, "achieve", "UI_MISSION_TAB_ACHIEVE", RowsOf<AchieveManager>},
}};

} // namespace

/// The tabs, and the rows of the current one.
class MissionPanel final : public ScrollMenuPanel {
public:
    MissionPanel() : ScrollMenuPanel(Text("UI_GLOBAL_MENU_MISSION"), Form::Tab) {
        std::vector<std::string> titles;
        titles.reserve(allTabs.size());
        for (const Tab& tab : allTabs) titles.push_back(Text(tab.titleKey));
        AddHeader(tabs = ui::Tabs(titles));
        tabs->OnChange(
            [](int index) { MissionManager::Instance().OnTabClick(allTabs[static_cast<std::size_t>(index)].type); });

        for (int index = 0; const Tab& tab : allTabs) {
            tabs->Tab(index++).Named(tab.name).With(ui::AttentionBadge().Watch(
                [type = tab.type] { return MissionManager::Instance().HasButtonMarkDispFlag(type); }));
        }
    }

    void Refresh() override {
        const MissionManager::TAB_TYPE current = MissionManager::Instance().CurrentTab();
        // The current tab must be in the table, or the search ends past its last entry. For EVENT
        // it yields index 2.
        const auto tab = std::ranges::find(allTabs, current, &Tab::type);
        // Keeps the header in step when the tab was changed by code, as in the move from BEGINNER
        // to DAILY.
        tabs->Select(static_cast<int>(tab - allTabs.begin()));
        tabs->Tab(0).SetActive(BeginnerMissionManager::IsBeginnerMissionRemaining());

        Rows().DeleteAllMenuItemObjs();
        for (Widget* row : tab->makeRows()) Rows().AddAndGetMenuItemFromObject(*row);
    }

private:
    Handle<Tabs> tabs;
};

// Defined here because the header only declares MissionPanel, which is complete in this file.
MissionManager::MissionManager() = default;

void MissionManager::OnCreate() {
    GlobalMenuManager::Instance().RegisterPanel(menuButton, *this);
    NotificationManager::Regist<OnSystemDisableDataUpdate>(*this, [this](const auto&) {
        isMissionAvailable = !IsSwitchedOff(StageManager::Instance().systemDisableMasterList, "menu", "MISSION");
        // Flags set while the panel was unavailable were kept in the set, and this brings them to
        // the button.
        UpdateMenuButtonMark();
    });
}

void MissionManager::UpdateMenuPanel() {
    // Done before the refill, so that the panel never selects the beginner tab when it is about to
    // hide it.
    if (currentTabType == BEGINNER && !BeginnerMissionManager::IsBeginnerMissionRemaining()) currentTabType = DAILY;
    PanelManager::UpdateMenuPanel();
}

void MissionManager::OnTabClick(TAB_TYPE tab) {
    if (tab == currentTabType) return;
    // NONE leaves the tab as it is, but still scrolls to the top and refills the panel.
    if (tab != NONE) currentTabType = tab;
    SetScrollViewPosTop();
    UpdateMenuPanel();
}

void MissionManager::OnMissionCountChanged(TAB_TYPE tab) {
    if (IsOpened() && tab == currentTabType) UpdateMenuPanel();
}

void MissionManager::SetScrollViewPosTop() {
    Panel().SetScrollPos(1);
}

void MissionManager::SetButtonMarkDispFlag(TAB_TYPE tab, bool hasClaim) {
    if (hasClaim) {
        buttonMarkDispFlagList.insert(tab);
    } else {
        buttonMarkDispFlagList.erase(tab);
    }
    // The button looks at the whole set: with DAILY and EVENT flagged, erasing DAILY leaves it
    // marked.
    UpdateMenuButtonMark();
}

void MissionManager::UpdateMenuButtonMark() {
    // While missions are unavailable the button keeps its last mark; only the set changes.
    if (isMissionAvailable) GlobalMenuManager::Instance().Mark(menuButton).SetOn(!buttonMarkDispFlagList.empty());
}
