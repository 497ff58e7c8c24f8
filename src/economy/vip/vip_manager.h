#pragma once

#include <vector>

#include "app/panels/panel_manager.h"
#include "battle/status/effect_data.h"
#include "economy/vip/vip_master.h"

class VipMenuPanel;
struct OnGameMoneyUsed;

/// Every crystal spent earns a VIP point. The points decide a rank, and the effects of all ranks up to it are in force.
/// Only the points are saved, in the wallet.
class VipManager final : public PanelManager<VipManager, VipMenuPanel> {
public:
    VipManager();

    /// 0 until the rank is first worked out.
    int GetVipRank() const { return currentRankMaster.rank; }
    const VipMaster& GetCurrentRankMaster() const { return currentRankMaster; }
    bool IsMaxRank() const { return isMaxRank; }
    /// The points of the next rank; those of the current one at the top.
    const BigInt& GetNextRankVp() const { return nextRankVp; }
    /// True when the rank changed.
    bool AddVipPoint(const BigInt& points);

    void UpdateCurrentRankData();
    void UpdateVipEffect();
    /// The effects of every rank up to that one.
    static std::vector<EffectData> GetEffectDataList(int rank);

    void ShowMenuPanel() override;
    void UpdateMenuPanel() override;

private:
    void OnCreate() override;
    void OnStart() override { UpdateCurrentRankData(); }
    void OnGameMoneyUsed(const ::OnGameMoneyUsed& spent);

    /// A copy, as a content download replaces the table.
    VipMaster currentRankMaster;
    bool isMaxRank = false;
    BigInt nextRankVp{-1};
};
