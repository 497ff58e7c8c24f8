#pragma once

#include "app/dialogs/menu_dialog.h"

class MenuItemList;
struct AlchemyContentMaster;
struct AlchemyMaster;

/// The stock of one period, with what is used up at the end. Its callback runs however it is closed.
class AlchemyShopDialog final : public MenuDialog {
public:
    explicit AlchemyShopDialog(const AlchemyMaster& period);

    bool Hide() override;

private:
    void Refresh();
    void OnTapExchangeButton(const AlchemyContentMaster& item);
    void OnExchange(const AlchemyContentMaster& item);

    const AlchemyMaster& _master;
    Handle<Label> _remainingTime;
    /// The item rows.
    Handle<MenuItemList> _scrollContainer;
};

/// Asks before an item is paid for. Its button 1 buys.
class AlchemyConfirmDialog final : public MenuDialog {
public:
    explicit AlchemyConfirmDialog(const AlchemyContentMaster& item);
};
