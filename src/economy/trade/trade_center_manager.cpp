/*
 * Takes an offer from the click to the payment. `OnOfferClick` picks a dialog by the kind of
 * goods, and each dialog gets the same answer callback. A yes leads to `Trade`, which checks
 * ownership and money itself before it grants, charges, updates the panel and shows the reward.
 */
#include "economy/trade/trade_center_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/dialogs/purchase_menu_dialog.h"
#include "app/rewards/resource_container.h"
#include "app/rewards/reward_menu_dialog.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/servant/servant_manager.h"
#include "economy/trade/trade_center_panel.h"
#include "engine/core/text.h"
#include "foundation/resources/resource_kind.h"
#include "foundation/time/disp_time_string.h"

namespace {

constexpr auto currency = GameMoney::TYPE::GOD_BALL;

} // namespace

TradeCenterManager::TradeCenterManager() : PanelManager("TRADE_CENTER_MENU") {}

// Narrows the period to the latest start and the earliest end. An offer from 1 to 31 March and
// another from 10 March to 5 April give 10 to 31 March.
std::string TradeCenterManager::GetDateText(const TradeList& offers) {
    if (offers.empty()) return {};
    std::string_view from = offers.front()->date_from;
    std::string_view to = offers.front()->date_to;
    const auto date = [](std::string_view text) { return DateUtil::GetCurrentYearDateTime(text); };
    for (const TradeCenterMaster* offer : offers) {
        if (offer->date_from.empty() || offer->date_to.empty()) continue;
        if (date(offer->date_from) > date(from)) from = offer->date_from;
        if (date(offer->date_to) < date(to)) to = offer->date_to;
    }
    return from.empty() || to.empty() ? "" : DispTimeString::GetDateStringFromToString(from, to);
}

bool TradeCenterManager::IsOwned(const TradeCenterMaster& offer) {
    if (offer.trade_type == "SERVANT") return ServantManager::IsHaveServant(offer.trade_type_arg);
    return offer.trade_type == "ARTIFACT" && ArtifactManager::IsHaveArtifact(offer.trade_type_arg);
}

void TradeCenterManager::OnOfferClick(const TradeCenterMaster& offer) {
    // The answer can come after this function has returned, and the row is held by reference, so
    // it must still exist by then.
    const auto onAnswer = Guard([this, &offer](bool agreed) {
        if (agreed) Trade(offer);
    });
    if (offer.trade_type == "SERVANT") {
        ServantManager::ShowDetailDialogTradeMode(offer.trade_type_arg, offer.cost, onAnswer);
    } else if (offer.trade_type == "ARTIFACT") {
        ArtifactManager::ShowDetailDialogTradeMode(offer.trade_type_arg, offer.cost, onAnswer);
    } else {
        PurchaseMenuDialog& dialog = PurchaseMenuDialog::CreateInstance()
                                         .SetText(Text("UI_DIALOG_TRADE_CONFIRM"), Text("UI_BUTTON_TRADE"))
                                         .SetPrice(offer.cost, currency);
        dialog.AddContent(ResourceContainer::CreateInstance(ResourceContainer::SIZE::LARGE)
                              .SetMaterialGetData(offer.trade_type_arg, offer.count)
                              .AlignX(Align::Center));
        dialog.Show(onAnswer);
    }
}

void TradeCenterManager::Trade(const TradeCenterMaster& offer) {
    // The last check before anything changes hands. An owned item or too little money ends the
    // trade silently, with nothing granted or charged; a balance equal to the cost is enough.
    if (IsOwned(offer) || GameMoney::Get(currency) < offer.cost) return;
    // The row's `count` is ignored for servants and artifacts: with a 5 there, one is still
    // granted.
    const int count = offer.trade_type == "MATERIAL" ? offer.count : 1;
    ResourceKind::Of(offer.trade_type, offer.trade_type_arg).grant(count);
    GameMoney::Use(offer.cost, currency);
    // Follows the grant and the payment, so that a servant just traded for is drawn as owned.
    UpdateMenuPanel();
    RewardMenuDialog::CreateInstance().SetResourceDataList({{offer.trade_type, offer.trade_type_arg, count}}).Show();
    // Servant 12 is sent as "servant_12".
    AnalyticsManager::SendEvent("trade", "type",
                                text::ToLower(offer.trade_type) + "_" + std::to_string(offer.trade_type_arg));
}
