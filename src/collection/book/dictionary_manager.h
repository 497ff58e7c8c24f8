#pragma once

#include <optional>
#include <string_view>

#include "app/panels/panel_manager.h"
#include "engine/core/named_enum.h"

class DictionaryPanel;

/// The collection book: every servant and artifact whose listing date has passed, owned or not. Each fifth one owned
/// on a tab is a goal that pays once, and the Labo is marked while a reward waits.
class DictionaryManager final : public PanelManager<DictionaryManager, DictionaryPanel> {
public:
    NAMED_MEMBER_ENUM(TYPE, SERVANT, ARTIFACT);

    static constexpr int goalStep = 5;
    static constexpr int rewardId = 1001;

    /// The lowest goal of a tab that has not been claimed.
    struct Goal {
        bool IsReached() const { return ownedCount >= goalCount; }

        TYPE type;
        int ownedCount;
        int goalCount;
    };

    DictionaryManager();

    /// None when the tab lists too few entries for another.
    static std::optional<Goal> GetCurrentGoal(TYPE type);
    static bool IsExistCanGetReward();
    static bool GetRewardGetState(TYPE type, int goal);
    static void SetRewardGetState(TYPE type, int goal);
    /// Does nothing for a goal that was claimed before.
    void ClaimReward(TYPE type, int goal);

    /// Looks again in a second, so that a batch of new entries is counted once. Any scene may call it.
    static void ReserveUpdateButtonMarkState();
    void UpdateButtonMarkState();

    void UpdateMenuPanel() override;
    /// "servant" or "artifact".
    void OnTabButtonClick(std::string_view tabName);

    void ShowRewardMenuPanel();
    void HideRewardMenuPanel() { HideRewardDialog(); }
    /// False when the list of goals was not showing.
    bool HideRewardDialog();

private:
    void OnStart() override;

    TYPE currentType = TYPE::SERVANT;
    TaskHandle reservedMarkUpdate;
    Handle<MenuPanel> rewardMenuPanel;
};
