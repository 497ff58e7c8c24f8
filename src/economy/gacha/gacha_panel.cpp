/*
 * Fills the gacha tab: Refresh clears the rows, adds the banners type by type, and ends with the
 * button into the trade center, which is there even when no gacha is on offer.
 */
#include "economy/gacha/gacha_panel.h"

#include "economy/gacha/gacha_manager.h"
#include "foundation/assets/common_sprite_loader.h"

namespace {

class TradeCenterEnterMenuContainer final : public Button {
public:
    TradeCenterEnterMenuContainer() : Button(theme.tile) {
        Content().With(ui::Icon(CommonSpriteLoader::Load(GameMoney::TYPE::GOD_BALL), theme.iconLarge),
                       ui::Lines(ui::Label(Text("UI_GACHA_TRADE_ENTER_TITLE"), theme.heading),
                                 ui::Label(Text("UI_GACHA_TRADE_ENTER_DESC"), theme.caption))
                           .Grow(),
                       ui::Icon("Sprite/ui/arrow_right", theme.iconSmall));
        Named("trade_center").OnClick([] { GachaManager::Instance().OnTradeCenterEnterButtonClick(); });
    }
};

} // namespace

GachaPanel::GachaPanel() : ScrollMenuPanel(Text("UI_GLOBAL_MENU_GACHA"), Form::Tab) {}

void GachaPanel::Refresh() {
    // SetMenuPanelGachaList adds to what is there, so without this each refresh would repeat the
    // rows.
    Rows().DeleteAllMenuItemObjs();
    for (const char* type : {"credit", "normal"}) {
        // Leaving a result updates the panel, since its banners show levels and limits as they
        // were when made.
        GachaManager::SetMenuPanelGachaList(GachaManager::Instance().GetAvailableGachaList(type), *this,
                                            [] { GachaManager::Instance().UpdateMenuPanel(); });
    }
    Rows().CreateMenuItemAndGet<TradeCenterEnterMenuContainer>();
}
