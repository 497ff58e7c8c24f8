#pragma once

#include "app/panels/panel_manager.h"

class MaterialPanel;
class Sprite;

/// The materials that the player holds, and the inventory that shows them. The counts live in the save alone, and every
/// change is announced as `OnMaterialChanged` before the call returns.
class MaterialManager final : public PanelManager<MaterialManager, MaterialPanel> {
public:
    /// Paid by hard quests and spent on charms.
    static constexpr int MEDAL_MATERIAL_ID = 53;
    /// Its stock belongs to the tournament, so it has no count here and can never be a cost.
    static constexpr int MATRIAL_BOOSTER_ID = 57;

    MaterialManager();

    static int GetMaterialNum(int materialId);
    static bool IsHaveMaterial(int materialId, int checkNum) { return GetMaterialNum(materialId) >= checkNum; }
    static void AddMaterial(int materialId, int addNum);
    /// Does nothing when too few are held.
    static void UseMaterial(int materialId, int useNum);

    static Sprite Icon(int materialId);

    /// Over whichever panel it is opened from.
    void ShowMenuPanel() override;
};
