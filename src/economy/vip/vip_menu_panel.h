#pragma once

#include <vector>

#include "app/panels/scroll_menu_panel.h"

class BigInt;
class ProgressBar;
struct VipMaster;

/// The player's rank with its benefits and the way to the next, over a list of what each rank adds.
class VipMenuPanel final : public ScrollMenuPanel {
public:
    VipMenuPanel();

    void Refresh() override;

private:
    void SetAllVipReward(const std::vector<VipMaster>& rows);
    void SetCurrentVipMaster(const VipMaster& row);
    void SetVipPt(const BigInt& points, int currentRankPoints, const BigInt& nextRankPoints);

    Handle<Label> rankText;
    Handle<Label> commentText;
    Handle<Label> effectText;
    Handle<ProgressBar> pointsBar;
};
