/*
 * Lays out three shelves and stocks them with the offers that stand now. The constructor builds
 * headings and empty lists once; `Refresh` clears the lists and fills them again, so ownership,
 * prices and periods are read afresh. A click on goods goes through `Ask` to `TradeCenterManager`.
 */
#include "economy/trade/trade_center_panel.h"

#include "app/rewards/resource_container.h"
#include "app/widgets/currency_pill.h"
#include "app/widgets/text_lines.h"
#include "collection/artifact/artifact_select_button.h"
#include "collection/servant/servant_select_button.h"
#include "economy/trade/trade_center_manager.h"
#include "foundation/assets/common_sprite_loader.h"

namespace {

// These are indexes for `Rows`, so they must follow the order of the `AddShelf` calls in the
// constructor: servants 0, artifacts 1, materials 2.
enum Shelf { servants, artifacts, materials };

constexpr int columns = 5;
constexpr auto currency = GameMoney::TYPE::GOD_BALL;

// The handler keeps a reference to the row, not a copy, so the row has to outlive the button.
std::function<void()> Ask(const TradeCenterMaster& offer) {
    return [&offer] { TradeCenterManager::Instance().OnOfferClick(offer); };
}

/// Below the portrait goes the price, or the word that it is owned.
void Price(SelectButton& icon, const TradeCenterMaster& offer) {
    // Added to the portrait's parent, as a child of the portrait would lie within the picture,
    // like the owned mark further down.
    Box& tag = icon.portrait->Parent()->Add(ui::Pill()).Padding(theme.gapSmall).Centered();
    icon.SetText("");
    if (TradeCenterManager::IsOwned(offer)) {
        icon.bgImage->Tint(theme.dimmed);
        icon.portrait->Add(
            ui::Icon("Sprite/shop/owned", theme.iconSmall).At(Anchor::TopRight, Vec2(theme.gapTiny)).Named("owned"));
        tag.With(ui::Label(Text("UI_TRADE_OWNED"), theme.small).Ink(theme.good).MinHeight(theme.iconTiny));
    } else {
        tag.With(ui::Icon(CommonSpriteLoader::Load(currency), theme.iconTiny),
                 ui::Label(std::to_string(offer.cost), theme.small).Ink(theme.gold));
        icon.Interactable(true).OnClick(Ask(offer));
    }
}

// `Icon` and `type` must be paired by the caller: nothing here checks that the ids of those rows
// belong to that kind of button.
template <class Icon>
void Stock(MenuItemList& shelf, Label& dateText, std::string_view type) {
    const TradeList offers = TradeCenterMasterManager::Instance().GetListFromType(type);
    for (const TradeCenterMaster* offer : offers) {
        Price(shelf.AddAndGetMenuItemFromObject(Icon::GetSelectButton(offer->trade_type_arg)), *offer);
    }
    // Also set when there are no offers. The text is then empty, which wipes the period of an
    // earlier filling.
    dateText.SetText(TradeCenterManager::GetDateText(offers));
}

} // namespace

TradeCenterPanel::TradeCenterPanel() : ScrollMenuPanelMulti(Text("UI_GACHA_TRADE_ENTER_TITLE")) {
    AddHeader(ui::Row(ui::Label(Text("UI_TRADE_HINT"), theme.caption).Grow(), ui::CurrencyPill(currency)));
    Content().Gap(theme.gapLarge);
    servantDateText = AddShelf(Text("UI_TRADE_SERVANTS"));
    artifactDateText = AddShelf(Text("UI_TRADE_ARTIFACTS"));
    // The returned label is dropped, so this shelf never shows a period.
    AddShelf(Text("UI_TRADE_MATERIALS"));
}

Label& TradeCenterPanel::AddShelf(std::string heading) {
    Label& dateText = ui::Label(theme.small).Ink(theme.inkMuted);
    AddContent(ui::Section(std::move(heading)).With(dateText));
    AddSection({}, columns).EmptyText(Text("UI_TRADE_EMPTY"));
    return dateText;
}

void TradeCenterPanel::Refresh() {
    // Without this, each refresh would add the offers again below the old ones.
    DeleteAllMenuItemObjs();
    Stock<ServantSelectButton>(Rows(servants), *servantDateText, "SERVANT");
    Stock<ArtifactSelectButton>(Rows(artifacts), *artifactDateText, "ARTIFACT");
    // Materials can be traded repeatedly, so they bypass `Price` and its check for ownership, and
    // each one gets a click handler.
    for (const TradeCenterMaster* offer : TradeCenterMasterManager::Instance().GetListFromType("MATERIAL")) {
        auto& goods = Rows(materials).CreateMenuItemAndGet<ResourceContainerCost>();
        goods.name = "material_" + std::to_string(offer->trade_type_arg);
        goods.SetMaterialPurchaseCostData(offer->trade_type_arg, offer->count, offer->cost, currency, Ask(*offer));
    }
}
