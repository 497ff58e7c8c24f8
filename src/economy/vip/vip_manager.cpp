/*
 * Turns spent `IAP_ITEM` money into the same number of VIP points and keeps the rank that they
 * give. The points live in the wallet; the stored rank, the top-rank flag and the next goal are
 * derived from them by `UpdateCurrentRankData`, which also passes the effects to `StatusManager`.
 * A rank change shows as a difference between the stored rank and one worked out afresh.
 */
#include "economy/vip/vip_manager.h"

#include "app/audio/audio_manager.h"
#include "app/events/notification_manager.h"
#include "app/toasts/notification_panel.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "economy/return_bonus/return_bonus_manager.h"
#include "economy/vip/vip_master.h"
#include "economy/vip/vip_menu_panel.h"
#include "quests/daily/daily_order_manager.h"

namespace {

constexpr int effectSourceId = 1;

int RankByPoints() {
    return VipMasterManager::Instance().GetRank(GameMoney::Get(GameMoney::TYPE::VIP_PT));
}

} // namespace

VipManager::VipManager() : PanelManager("VIP_MENU") {}

void VipManager::OnCreate() {
    NotificationManager::Regist<::OnGameMoneyUsed>(*this, [this](const auto& spent) { OnGameMoneyUsed(spent); });
}

void VipManager::OnGameMoneyUsed(const ::OnGameMoneyUsed& spent) {
    if (spent.TYPE != GameMoney::TYPE::IAP_ITEM) return;
    const bool isRankChanged = AddVipPoint(spent.VALUE);
    const std::string points = spent.VALUE.ToString();
    AudioManager::Instance().PlaySe("se_good");
    // The rank-up notice is raised from the callback of the points notice. The rank is copied
    // here, after `AddVipPoint` has renewed it, so a later change cannot alter the message.
    NotificationPanel::ShowCenterLow(Text("UI_VIP_PT_CRYSTAL_BONUS_TITLE", points), Text("UI_VIP_PT_GET_TEXT", points),
                                     [isRankChanged, rank = GetVipRank()] {
                                         if (!isRankChanged) return;
                                         AudioManager::Instance().PlaySe("lvup");
                                         NotificationPanel::ShowCenterLow(Text("DIALOG_VIP_RANK_UP_TITLE", rank), "");
                                     });
}

bool VipManager::AddVipPoint(const BigInt& points) {
    GameMoney::Add(points, GameMoney::TYPE::VIP_PT);
    // The stored rank still dates from before the points were added. If ranks 1 and 2 start at 50
    // and 100, going from 90 to 110 compares 2 with the stored 1.
    if (RankByPoints() == GetVipRank()) return false;
    // Comes before the others are told, so that they find the new rank here.
    UpdateCurrentRankData();
    if (auto* returnBonus = ReturnBonusManager::Existing()) returnBonus->UpdateButtonState();
    if (auto* dailyOrders = DailyOrderManager::Existing()) dailyOrders->AddNewRankDailyOrder();
    return true;
}

void VipManager::UpdateCurrentRankData() {
    const VipMasterManager& table = VipMasterManager::Instance();
    const int rank = RankByPoints();
    currentRankMaster = table.Get(rank);
    isMaxRank = table.IsMaxRank(rank);
    // The next rank is looked up as exactly `rank + 1`, so the table must number its ranks without
    // gaps.
    nextRankVp = isMaxRank ? currentRankMaster.vip_pt : table.Get(rank + 1).vip_pt;
    UpdateVipEffect();
}

void VipManager::UpdateVipEffect() {
    StatusManager::Instance().AddEffectList(StatusEffect::FROM_TYPE::VIP, effectSourceId,
                                            GetEffectDataList(RankByPoints()));
}

std::vector<EffectData> VipManager::GetEffectDataList(int rank) {
    std::vector<EffectData> effects;
    for (const VipMaster& row : VipMasterManager::Instance().GetAll()) {
        // Relies on the table ascending by rank: for rank 2, rows 0 to 2 add their effects and row
        // 3 ends the loop.
        if (row.rank > rank) break;
        std::ranges::move(EffectMasterManager::Instance().GetEffectDataList(row.effect_id, 1),
                          std::back_inserter(effects));
    }
    return effects;
}

void VipManager::ShowMenuPanel() {
    PanelManager::ShowMenuPanel();
    Panel().BringToFront();
}

void VipManager::UpdateMenuPanel() {
    // The panel reads the stored rank, so it is renewed before the base class updates the panel.
    UpdateCurrentRankData();
    PanelManager::UpdateMenuPanel();
}
