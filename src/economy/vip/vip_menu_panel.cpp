/*
 * Shows the current rank, its combined benefits, the progress to the next rank and a list of what
 * each one adds. `Refresh` takes the rank from `VipManager`, the points from the wallet and the
 * list from the table. It works nothing out about the rank itself, so `VipManager` must have
 * renewed its data beforehand.
 */
#include "economy/vip/vip_menu_panel.h"

#include "app/widgets/progress_bar.h"
#include "app/widgets/text_lines.h"
#include "economy/vip/vip_manager.h"
#include "economy/vip/vip_master.h"
#include "foundation/wallet/game_money.h"

namespace {

/// What one rank adds, with a tick once it is reached.
class VipEffectContainer final : public Widget {
public:
    VipEffectContainer() {
        Add(ui::Card(
            ui::Row(mark = ui::Icon(theme.iconSmall),
                    ui::Lines(titleText = ui::Label(theme.heading), effectText = ui::Label(theme.caption)).Grow())));
    }

    void SetData(const VipMaster& row) {
        // At rank 3, the row of rank 3 gets the tick and that of rank 4 the lock.
        const bool isReached = row.rank <= VipManager::Instance().GetVipRank();
        mark->SetSprite(isReached ? "Sprite/ui/check" : "Sprite/ui/lock");
        titleText->SetText(Text("UI_VIP_EFFECT_TITLE", row.rank, row.vip_pt)).Ink(isReached ? theme.gold : theme.ink);
        effectText->SetText(Text(row.desc_key));
    }

private:
    Handle<Image> mark;
    Handle<Label> titleText;
    Handle<Label> effectText;
};

} // namespace

VipMenuPanel::VipMenuPanel() : ScrollMenuPanel(Text("UI_VIP_TITLE")) {
    AddHeader(
        ui::Row(ui::Icon("Sprite/resources_atlas/config_vip", theme.iconLarge),
                ui::Lines(rankText = ui::Label(theme.heading).Ink(theme.gold), commentText = ui::Label(theme.caption))
                    .Grow()),
        pointsBar = ui::ProgressBar(), ui::Note(Text("UI_VIP_HINT")),
        ui::Inset(effectText = ui::Label(theme.caption).Ink(theme.good)), ui::Section(Text("UI_VIP_RANKS")));
}

void VipMenuPanel::Refresh() {
    const VipManager& vip = VipManager::Instance();
    const VipMaster& current = vip.GetCurrentRankMaster();
    SetAllVipReward(VipMasterManager::Instance().GetAll());
    SetCurrentVipMaster(current);
    SetVipPt(GameMoney::Get(GameMoney::TYPE::VIP_PT), current.vip_pt, vip.GetNextRankVp());
}

void VipMenuPanel::SetAllVipReward(const std::vector<VipMaster>& rows) {
    // The argument is the table's own list, so rank 0 is removed from a copy.
    std::vector<VipMaster> ranks = rows;
    // Rank 0 is where a player without points starts, so there is nothing to reach.
    std::erase_if(ranks, [](const VipMaster& row) { return row.rank == 0; });
    Rows().SetItems<VipEffectContainer>(ranks);
}

void VipMenuPanel::SetCurrentVipMaster(const VipMaster& row) {
    rankText->SetText(Text("UI_CURRENT_VIP_RANK", row.rank));
    commentText->SetText(Text(row.comment_key));
    effectText->SetText(Text(row.desc_all_key));
}

void VipMenuPanel::SetVipPt(const BigInt& points, int currentRankPoints, const BigInt& nextRankPoints) {
    // The share is counted in thousandths, as whole-number division would drop the fraction. With
    // 150 points, a rank at 100 and the next at 300, 50 * 1000 / 200 gives 250, a bar filled to
    // 0.25; 50 / 200 alone would give 0.
    constexpr int full = 1000;
    // Zero if both ranks ask for the same points; the check below keeps that out of the division.
    const BigInt span = nextRankPoints - currentRankPoints;
    // The top rank has no next one to count towards, so its bar shows the points alone.
    if (VipManager::Instance().IsMaxRank() || span <= 0) {
        pointsBar->SetShare(1, points.ToString());
        return;
    }
    const int filled = ((points - currentRankPoints) * full / span).ToInt();
    // The text gives the total points and the next goal, 150 and 300 in that example, while the
    // bar covers only the stretch between the two ranks.
    pointsBar->SetShare(static_cast<float>(filled) / full,
                        Text("UI_CURRENT_SLASH_MAX", points.ToString(), nextRankPoints.ToString()));
}
