/*
 * Shows how much of a material is held and lists the gachas it pays for. The button and the
 * panel's header share one counter, which follows change notifications without a refresh of its
 * surroundings. The panel's rows are rebuilt as a whole, and the panel hands its own Refresh to
 * the list builder as a callback.
 */
#include "quests/quest/ticket_gacha.h"

#include "app/events/notification_manager.h"
#include "app/widgets/marks.h"
#include "collection/material/material_manager.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/gacha/gacha_master.h"

namespace {

Box& HeldAmount(int materialId) {
    Label& count = ui::Label(std::to_string(MaterialManager::GetMaterialNum(materialId)), theme.number);
    // The handler keeps a reference to the label and must not outlive it, which is why it is
    // registered against the label itself.
    NotificationManager::Regist<OnMaterialChanged>(count, [&count, materialId](const OnMaterialChanged& change) {
        // Changes of other materials arrive here too and are ignored. The number is read again
        // from the manager, not taken from the change.
        if (change.ID == materialId) count.SetText(std::to_string(MaterialManager::GetMaterialNum(materialId)));
    });
    return ui::Row(ui::Icon(MaterialManager::Icon(materialId), theme.iconSmall), count).Gap(theme.gapTiny);
}

} // namespace

MaterialButton::MaterialButton(int materialId, std::string caption, std::function<bool()> isAffordable)
    : Button(theme.tile) {
    Content().With(HeldAmount(materialId), ui::Spacer(), ui::Label(std::move(caption), theme.small),
                   ui::Icon("Sprite/ui/arrow_right", theme.iconTiny));
    Compact().Padding(theme.gap, theme.gapSmall).With(ui::AttentionBadge().Watch(std::move(isAffordable)));
}

TicketGachaPanel::TicketGachaPanel(std::string title, std::string type, int ticketId)
    : ScrollMenuPanel(std::move(title)), gachaType(std::move(type)) {
    AddHeader(ui::Pill(HeldAmount(ticketId)).AlignX(Align::End));
    Rows().EmptyText(Text("UI_LIST_EMPTY"));
}

// Goes through the draws of the available gachas and stops at the first one within reach: with 5
// tickets and prices of 10 and 3, the second decides. No available gacha means false.
bool TicketGachaPanel::IsAnyAffordable(const std::string& gachaType, int ticketId) {
    for (const GachaMaster* gacha : GachaMasterManager::Instance().GetAvailableList(gachaType)) {
        for (const auto* draw : GachaMenuMasterManager::Instance().GetListFromGachaMenuId(gacha->gacha_menu_id)) {
            if (MaterialManager::IsHaveMaterial(ticketId, draw->price)) return true;
        }
    }
    return false;
}

void TicketGachaPanel::Refresh() {
    // Refresh runs again through the callback below, so the old rows have to go first or the list
    // would grow each time.
    Rows().DeleteAllMenuItemObjs();
    GachaManager::SetMenuPanelGachaList(GachaManager::Instance().GetAvailableGachaList(gachaType), *this,
                                        Guard([this] { Refresh(); }));
}
