#pragma once

#include <set>

#include "app/panels/panel_manager.h"

class MissionPanel;

/// The MISSION panel of the menu bar. Each of its four tabs belongs to a counter, which makes the tab's rows and says
/// here when it has changed and whether it has something to claim.
class MissionManager final : public PanelManager<MissionManager, MissionPanel> {
public:
    enum class TAB_TYPE { NONE, BEGINNER, DAILY, EVENT, ACHIEVE };

    MissionManager();

    void UpdateMenuPanel() override;
    void OnTabClick(TAB_TYPE tab);
    TAB_TYPE CurrentTab() const { return currentTabType; }
    /// Refills the panel if it is showing that tab.
    void OnMissionCountChanged(TAB_TYPE tab);
    void SetScrollViewPosTop();

    /// The tab is marked while its flag is set, and the menu's button while any is.
    void SetButtonMarkDispFlag(TAB_TYPE tab, bool hasClaim);
    bool HasButtonMarkDispFlag(TAB_TYPE tab) const { return buttonMarkDispFlagList.contains(tab); }
    /// False until the stage loop has said what is switched off.
    bool IsMissionAvailable() const { return isMissionAvailable; }

private:
    void OnCreate() override;
    void UpdateMenuButtonMark();

    TAB_TYPE currentTabType = TAB_TYPE::BEGINNER;
    std::set<TAB_TYPE> buttonMarkDispFlagList;
    bool isMissionAvailable = false;
};
