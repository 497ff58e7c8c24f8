#pragma once

#include <vector>

#include "app/panels/panel_manager.h"
#include "economy/shop/pack_grants.h"

class ScrollMenuPanel;
class ShopPanel;
struct ShopMaster;

/// The menu bar's shop. Nothing is on sale: its list stays empty and its tabs hidden, and all that it offers is the
/// free draw of a special pack. Packs are opened by `PackGrants`, which leads on to `MonthlyBonus` and
/// `CrystalRoulette`.
class ShopManager final : public PanelManager<ShopManager, ShopPanel>, public PackGrants {
public:
    enum class TAB_TYPE { Limited = 1, Sale, Useful, Crystal };

    ShopManager();

    void UpdateMenuPanel() override;
    void OnSelectTab(TAB_TYPE tab);
    static std::vector<const ShopMaster*> GetShopList(TAB_TYPE tab);

    /// Offers the pending free draw, if there is one, above whatever is open.
    void ApplyRewardGacha();
    bool IsRewardGachaOpened() const;
    /// The draw stays pending. False when it was not on offer.
    bool HideRewardGacha();

private:
    void OnCreate() override;

    TAB_TYPE currentTab = TAB_TYPE::Sale;
    Handle<ScrollMenuPanel> rewardGachaPanel;
};
