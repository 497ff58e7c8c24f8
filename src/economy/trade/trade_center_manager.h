#pragma once

#include <string>

#include "app/panels/panel_manager.h"
#include "economy/trade/trade_center_master.h"

class TradeCenterPanel;

/// Trades god balls for materials, and for servants and artifacts that the player lacks. It saves nothing of its own.
class TradeCenterManager final : public PanelManager<TradeCenterManager, TradeCenterPanel> {
public:
    TradeCenterManager();

    /// The period in which all those offers stand. It is empty when the first of them has no dates.
    static std::string GetDateText(const TradeList& offers);
    /// Never true of a material.
    static bool IsOwned(const TradeCenterMaster& offer);

    /// Shows the goods, and trades if the player agrees and can pay.
    void OnOfferClick(const TradeCenterMaster& offer);

private:
    void Trade(const TradeCenterMaster& offer);
};
