#pragma once

#include <vector>

#include "app/panels/panel_manager.h"

class OmamoriPanel;
struct OmamoriMaster;
struct UserEquipData;

/// The charms: their levels, their bonuses, which always apply, and the panel in which medals are spent on them.
class OmamoriManager final : public PanelManager<OmamoriManager, OmamoriPanel> {
public:
    OmamoriManager();

    /// 0 for a charm that is not owned.
    static int GetOmamoriLv(int omamoriId);
    static void IncrementOmamoriLv(int omamoriId);
    /// Buys the next level; false when there is none, or too few medals.
    bool LvUp(const OmamoriMaster& charm);
    static void UpdateEffect();

    /// Whether a button that leads here should be marked.
    static bool IsAnyAffordable();
    /// The mark on the Labo's tile. It follows the medals by itself.
    static void UpdateButtonMarkState();

    /// Every charm with its level, for the ranking's profile.
    static std::vector<UserEquipData> GetEquipDataList();

    /// Over whichever panel it is opened from.
    void ShowMenuPanel() override;

    static void DebugIncrementOmamoriLv();

private:
    void OnStart() override;
};
