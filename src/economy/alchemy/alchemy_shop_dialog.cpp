/*
 * Fills the alchemy shop for one period and carries out its exchanges. Refresh is the centre: it
 * takes the period's items, drops those that can't be shown, puts the used-up ones last and gives
 * each row its data and a tap handler. A tap leads to OnTapExchangeButton, which asks first unless
 * the item is free, then to OnExchange, which makes the exchange and calls Refresh again. The rows
 * do no counting of their own; they ask AlchemyShopManager each time they are filled.
 */
#include "economy/alchemy/alchemy_shop_dialog.h"

#include <algorithm>
#include <utility>

#include "app/panels/menu_item_list.h"
#include "app/rewards/resource_container.h"
#include "app/widgets/price_button.h"
#include "app/widgets/text_lines.h"
#include "collection/material/material_manager.h"
#include "economy/alchemy/alchemy_master.h"
#include "economy/alchemy/alchemy_shop_manager.h"
#include "foundation/time/disp_time_string.h"

namespace {

constexpr float usedUpShadeAlpha = 0.6f;
constexpr float usedUpTilt = 6;

std::vector<ResourceTableMaster> Bundle(int id) {
    return ResourceTableMasterManager::Instance().GetList(id);
}

// Other functions here take front() of these bundles without looking, so this filter must come
// before them: an empty bundle has no front. A free item has cost id 0 and passes without a cost
// bundle, so it must be kept away from ShowCost.
bool IsShown(const AlchemyContentMaster& item) {
    return Bundle(item.resource_table_id).size() == 1 &&
           (item.IsFree() || Bundle(item.cost_resource_table_id).size() == 1);
}

void ShowCost(PriceButton& button, const AlchemyContentMaster& item) {
    const ResourceTableMaster cost = Bundle(item.cost_resource_table_id).front();
    button.SetPrice(AlchemyShopManager::GetShopCostSprite(cost), std::to_string(cost.count),
                    ResourceTableMasterManager::Instance().IsHaveResource(item.cost_resource_table_id));
}

/// Journeys find it as "#item_" and the item's id.
class AlchemyShopItem final : public Widget {
public:
    AlchemyShopItem() {
        Add(ui::Card(ui::Row(_itemIcon = ResourceContainer::CreateInstance(),
                             ui::Lines(_itemName = ui::Label(theme.heading), stock = ui::Label(theme.caption)).Grow(),
                             _exchangeButton = ui::PriceButton("").Width(theme.rowButtonWidth).Named("exchange"))));
        Label& soldOut = ui::Label(Text("UI_ALCHEMY_SHOP_SOLD_OUT"), theme.display)
                             .Ink(theme.bad)
                             .MaxWidth(theme.rowButtonWidth)
                             .At(Anchor::Right, {-theme.gapLarge, 0});
        soldOut.rotation = usedUpTilt;
        Add(_unavailableCover = ui::Stack(soldOut)
                                    .Named("sold_out")
                                    .Background(theme.rounded.Tinted(theme.shade.WithAlpha(usedUpShadeAlpha))));
    }

    void SetData(const AlchemyContentMaster& item, std::function<void()> onExchange) {
        const AlchemyShopManager& shop = AlchemyShopManager::Instance();
        const ResourceTableMaster reward = Bundle(item.resource_table_id).front();
        // Limit() turns a free item's 0 into 1, so a free item without a limit of its own is used
        // up after one exchange.
        const bool isAvailable = shop.IsExchangeable(item.id, item.Limit());
        Named("item_" + std::to_string(item.id));
        _itemIcon->SetResourceTableData(reward);
        _itemName->SetText(ResourceTableMasterTable::GetName(reward));
        // A Limit() of 0 comes only from paid items and means no limit. With a limit of 3 and 2
        // exchanges, 1 remains; a count above the limit shows 0, not a negative number.
        stock->SetText(item.Limit() == 0 ? Text("UI_ALCHEMY_SHOP_NO_LIMIT")
                                         : Text("UI_REMAIN_TIMES", std::max(0, item.Limit() - shop.GetCount(item.id))));
        _unavailableCover->SetActive(!isAvailable);
        _exchangeButton->SetText(Text(item.IsFree() ? "UI_ALCHEMY_SHOP_FREE" : "UI_ALCHEMY_SHOP_EXCHANGE"))
            .OnClick(std::move(onExchange));
        if (item.IsFree()) {
            _exchangeButton->ClearPrice(true);
        } else {
            ShowCost(*_exchangeButton, item);
        }
        _exchangeButton->visible = isAvailable;
    }

private:
    Handle<ResourceContainer> _itemIcon;
    Handle<Label> _itemName;
    Handle<Label> stock;
    Handle<PriceButton> _exchangeButton;
    Handle<Widget> _unavailableCover;
};

} // namespace

AlchemyShopDialog::AlchemyShopDialog(const AlchemyMaster& period) : MenuDialog(SIZE::LARGE), _master(period) {
    SetTitle(Text("UI_ALCHEMY_SHOP_TITLE"));
    SetClosable();
    UseFullHeight();
    AddHeader(
        ui::Row(ui::Icon("Sprite/bonus/alchemy", theme.iconLarge),
                ui::Lines(ui::Label(Text("UI_ALCHEMY_SHOP_HINT"), theme.caption),
                          _remainingTime = ui::Label(theme.heading).Ink(theme.gold))
                    .Grow(),
                ui::Button(Text("UI_ALCHEMY_SHOP_MATERIALS"), theme.secondary).Compact().Named("materials").OnClick([] {
                    MaterialManager::Instance().ShowMenuPanel();
                })));
    AddContent(_scrollContainer = ui::MenuItemList().EmptyText(Text("UI_LIST_EMPTY")));
    // Writes to both _remainingTime and _scrollContainer, so it comes after the header and the
    // list are made.
    Refresh();
}

bool AlchemyShopDialog::Hide() {
    // The callback is taken out before it is called, so it runs once at most, even if it leads
    // back to Hide.
    if (const Callback callback = std::exchange(buttonClickCallback, nullptr)) callback(0);
    return MenuDialog::Hide();
}

void AlchemyShopDialog::Refresh() {
    _remainingTime->SetText(
        DispTimeString::GetRemainTimeDispStringFromLimitDate(DateUtil::GetCurrentYearDateTime(_master.date_to)));
    auto stock = AlchemyContentMasterManager::Instance().GetList(_master.contents_group_id);
    std::erase_if(stock, [](const AlchemyContentMaster* item) { return !IsShown(*item); });
    // By the table's own limit, so that the free item stays on top even when taken.
    std::stable_partition(stock.begin(), stock.end(), [](const AlchemyContentMaster* item) {
        // Both halves keep the table's order: with items 1, 2 and 3 and item 1 used up, the list
        // reads 2, 3, 1.
        return AlchemyShopManager::Instance().IsExchangeable(item->id, item->exchange_limit);
    });
    _scrollContainer->SetItems<AlchemyShopItem>(stock, [this](AlchemyShopItem& row, const AlchemyContentMaster* item) {
        // Captures the pointer to the master's row and not the local list, which is gone by the
        // time of a tap.
        row.SetData(*item, [this, item] { OnTapExchangeButton(*item); });
    });
}

void AlchemyShopDialog::OnTapExchangeButton(const AlchemyContentMaster& item) {
    if (item.IsFree()) return OnExchange(item);
    Spawn<AlchemyConfirmDialog>(item).Show(Guard([this, &item](int pressed) {
        if (pressed == 1) OnExchange(item);
    }));
}

void AlchemyShopDialog::OnExchange(const AlchemyContentMaster& item) {
    AlchemyShopManager::Instance().Exchange(item);
    Refresh();
}

// Takes only a paid item that passed IsShown, as it reads the front of both bundles. It shows what
// is given, an arrow and what is received, and repeats the price on the button; the exchange
// itself is left to the callback given to Show.
AlchemyConfirmDialog::AlchemyConfirmDialog(const AlchemyContentMaster& item) {
    SetClosable();
    SetBody(Text("UI_ALCHEMY_SHOP_CONFIRM"));
    AddContent(ui::Inset(ui::Row(ResourceContainerSubText::CreateInstance().SetResourceTableRequireData(
                                     Bundle(item.cost_resource_table_id).front()),
                                 ui::Icon("Sprite/ui/arrow_right", theme.iconSmall),
                                 ResourceContainer::CreateInstance(ResourceContainer::SIZE::LARGE)
                                     .SetResourceTableData(Bundle(item.resource_table_id).front()))
                             .Gap(theme.gapHuge)
                             .Centered()));
    ShowCost(AddButton(ui::PriceButton(Text("UI_ALCHEMY_SHOP_EXCHANGE"))), item);
}
