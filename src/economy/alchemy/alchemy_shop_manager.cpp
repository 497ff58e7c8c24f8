/*
 * Keeps an exchange counter whose counts belong to one period at a time. The saved counts are
 * loaded on creation, matched to the current period when the shop opens, and written back with an
 * exchange. Opening holds the stage paused until the dialog's callback releases it. An exchange
 * checks limit and price first, then takes the price, counts and grants, so a refusal changes
 * nothing.
 */
#include "economy/alchemy/alchemy_shop_manager.h"

#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/stage/stage_side_bar.h"
#include "economy/alchemy/alchemy_master.h"
#include "economy/alchemy/alchemy_shop_dialog.h"
#include "foundation/master/const_master.h"
#include "foundation/resources/resource_kind.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/local_data.h"

// A new id replaces the whole record, so no count of the old period survives; the same id leaves
// the counts alone.
void AlchemyShopData::SetId(int periodId) {
    if (periodId != _masterId) *this = {periodId, {}};
}

int AlchemyShopData::GetCount(int itemId) const {
    const auto found = _exchangeCount.find(itemId);
    return found == _exchangeCount.end() ? 0 : found->second;
}

void AlchemyShopManager::OnCreate() {
    _data = LocalData::LoadFromEs2<AlchemyShopData>(DATA_NAME);
    _shopButton = StageSideBar::Instance()
                      .AddButton("ALCHEMY_SHOP", "Sprite/bonus/alchemy", Text("UI_ALCHEMY_SHOP_BUTTON"))
                      .OnClick([this] {
                          if (StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_UI_TAP)) OpenShop();
                      });
}

void AlchemyShopManager::UpdateShopButton() {
    const int unlockStage = ConstMasterManager::Instance().GetInt("ALCHEMY_UNLOCK_STAGE");
    // An unlock stage of 0 keeps the button hidden, whatever stage has been reached.
    _shopButton->SetActive(unlockStage != 0 && GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= unlockStage &&
                           AlchemyMasterManager::Instance().GetAvailableMaster() &&
                           DungeonManager::Instance().IsCurrentDungeonDefault());
}

void AlchemyShopManager::OpenShop() {
    const AlchemyMaster* period = AlchemyMasterManager::Instance().GetAvailableMaster();
    // A second call while the dialog is open would spawn another one and take the hold twice.
    if (isOpen || !period) return;
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::panel);
    _data.SetId(period->id);
    isOpen = true;
    Spawn<AlchemyShopDialog>(*period).Show([this](int) {
        isOpen = false;
        StagePause::Release(STAGE_STATE_FLAG_NAME);
    });
}

void AlchemyShopManager::Exchange(const AlchemyContentMaster& item) {
    const ResourceTableMasterManager& bundles = ResourceTableMasterManager::Instance();
    if (!IsExchangeable(item.id, item.Limit())) return;
    if (!item.IsFree()) {
        const int cost = item.cost_resource_table_id;
        // Only a bundle of exactly one row can be a price, and it is checked before anything is
        // taken.
        if (bundles.GetList(cost).size() != 1 || !bundles.IsHaveResource(cost)) return;
        bundles.ExecUseResource(cost);
    }
    ExchangeItem(item.id);
    bundles.ExecGetResource(item.resource_table_id, true);
}

void AlchemyShopManager::ExchangeItem(int itemId) {
    _data.AddCount(itemId);
    LocalData::SaveToES2(_data, DATA_NAME);
}

Sprite AlchemyShopManager::GetShopCostSprite(const ResourceTableMaster& cost) {
    return ResourceKind::Of(cost.resource_type, cost.resource_type_arg).icon();
}
