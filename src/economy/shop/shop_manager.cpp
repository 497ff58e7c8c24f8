/*
 * Builds the shop panel and runs the offer of a pending free gacha draw. When the global menu
 * shows the panel named "SHOP", `ApplyRewardGacha` asks `PackGrants` for the pending gacha id and,
 * unless it is 0, lists that gacha on a separate panel. Hiding that panel leaves the id alone, so
 * the same draw is offered again the next time the shop is shown. Tab clicks run from the panel to
 * the manager, which stores the tab and then has the panel restyle its buttons.
 */
#include "economy/shop/shop_manager.h"

#include <map>

#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/widgets/text_lines.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/shop/shop_master.h"
#include "foundation/net/define.h"
#include "platform/url_opener.h"

/// The shuttered stall. It is low, as the battle goes on behind it.
class ShopPanel final : public ScrollMenuPanel {
public:
    using Tab = ShopManager::TAB_TYPE;

    ShopPanel() : ScrollMenuPanel(Text("UI_GLOBAL_MENU_SHOP"), Form::LowTab) {
        AddHeader(ui::Row(TabButton(Tab::Limited, "UI_SHOP_TAB_LIMITED"), TabButton(Tab::Sale, "UI_SHOP_TAB_SALE"),
                          TabButton(Tab::Useful, "UI_SHOP_TAB_USEFUL"), TabButton(Tab::Crystal, "DEFINE_CRYSTAL"))
                      .Active(false));
        AddContent(ui::Image("Sprite/shop/stall").AlignX(Align::Center), ui::Message(Text("UI_SHOP_EMPTY")),
                   ui::Note(Text("UI_SHOP_EMPTY_NOTE")));
        AddFooter(ui::Row(NoticeButton("law_01", "UI_SHOP_COMMERCIAL_NOTICE", Define::HELP_URL_LAW_01),
                          NoticeButton("law_02", "UI_SHOP_PAYMENT_NOTICE", Define::HELP_URL_LAW_02)));
    }

    void UpdateTab(Tab current) {
        for (const auto& [tab, button] : tabs) button->Interactable(tab != current).SetSelected(tab == current);
    }

private:
    /// The notices that the law asks of a shop, on the web pages.
    static Button& NoticeButton(const char* name, const char* titleKey, std::string (*url)()) {
        // `url` is a plain function pointer, copied into the handler and called at the click, so
        // the address is not worked out when the button is built.
        return ui::Button(Text(titleKey), theme.secondary).Compact().Grow().Named(name).OnClick([url] {
            platform::UrlOpener::Instance().Open(url());
        });
    }

    Button& TabButton(Tab tab, const char* titleKey) {
        // `UpdateTab` can only reach buttons that were put in this map, which is filled while the
        // constructor builds the header.
        tabs[tab] = ui::Button(Text(titleKey), theme.tab).Grow();
        return tabs[tab]->OnClick([tab] { ShopManager::Instance().OnSelectTab(tab); });
    }

    std::map<Tab, Handle<Button>> tabs;
};

ShopManager::ShopManager() : PanelManager("SHOP_MENU") {}

void ShopManager::OnCreate() {
    GlobalMenuManager::Instance().RegisterPanel(GlobalMenuManager::MENU_PANEL_INDEX::SHOP, *this);
    NotificationManager::Regist<OnGlobalMenuPanelShow>(*this, [this](const OnGlobalMenuPanelShow& shown) {
        if (shown.PANEL_NAME == "SHOP") ApplyRewardGacha();
    });
}

void ShopManager::UpdateMenuPanel() {
    // A closed panel is left alone. The choice is not lost, as `OnSelectTab` has stored it
    // beforehand.
    if (IsOpened()) Panel().UpdateTab(currentTab);
}

void ShopManager::OnSelectTab(TAB_TYPE tab) {
    currentTab = tab;
    UpdateMenuPanel();
}

std::vector<const ShopMaster*> ShopManager::GetShopList(TAB_TYPE tab) {
    std::vector<const ShopMaster*> rows = ShopMasterManager::Instance().GetActiveList();
    // Tabs count from 1, so a row left at the default `tab_type` of 0 shows under no tab.
    std::erase_if(rows, [tab](const ShopMaster* row) { return row->tab_type != static_cast<int>(tab); });
    return rows;
}

void ShopManager::ApplyRewardGacha() {
    const int gachaId = GetNotAppliedGachaId();
    if (gachaId == 0) return;
    // The panel is spawned at the first offer and kept, so its header and footer are added once.
    if (!rewardGachaPanel) {
        rewardGachaPanel = Spawn<ScrollMenuPanel>(Text("UI_SHOP_REWARD_GACHA_TITLE"));
        rewardGachaPanel->name = "reward_gacha";
        rewardGachaPanel->AddHeader(ui::Image("Sprite/shop/open_pack").Padding(0, theme.gapHuge).AlignX(Align::Center));
        rewardGachaPanel->AddFooter(ui::Note(Text("UI_SHOP_REWARD_GACHA_NOTE")));
    }

    // As the panel is reused, the rows of an earlier offer have to go before the new gacha is
    // listed.
    rewardGachaPanel->Rows().DeleteAllMenuItemObjs();
    GachaManager::SetMenuPanelGachaList({&GachaMasterManager::Instance().Get(gachaId)}, *rewardGachaPanel, {}, [this] {
        SetNotAppliedGachaId(0);
        HideRewardGacha();
    });
    rewardGachaPanel->Show();
    rewardGachaPanel->BringToFront();
}

bool ShopManager::IsRewardGachaOpened() const {
    return rewardGachaPanel && rewardGachaPanel->IsShowing();
}

bool ShopManager::HideRewardGacha() {
    if (!IsRewardGachaOpened()) return false;
    rewardGachaPanel->Hide();
    return true;
}
