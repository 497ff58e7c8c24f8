/*
 * Turns a fallen enemy's stage record into objects popped onto the field. Coins, relics, table
 * materials and the item are tested separately, so lacking one does not hold back the rest.
 */
#include "battle/enemy/enemy_rewards.h"

#include "battle/enemy/drop_table_master.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_data.h"
#include "battle/status/status_manager.h"
#include "collection/item/item_manager.h"

void ExecEnemyRewardGet(const StageData& record) {
    const StatusManager& status = StatusManager::Instance();
    PopManager& pops = PopManager::Instance();
    if (record.enemyCoin >= 1 && record.moneyPerCoin > 0) {
        // `enemyCoin` is the number of coins; the status changes only what each is worth.
        pops.PopRewardObj(PopManager::REWARD_POP_OBJ_TYPE::COIN, record.enemyCoin,
                          status.GetEnemyRewardMoneyPerCoin(record.moneyPerCoin, record.enemyType));
    }
    // Tested after the status has adjusted the amount, so a result below 1 pops nothing.
    if (const int relics = status.GetEnemyRewardRelic(record.enemyRelic, record.enemyType); relics >= 1) {
        pops.PopRewardObj(PopManager::REWARD_POP_OBJ_TYPE::RELIC, relics);
    }
    if (record.dropTableId != 0) {
        const int dropAddPer = status.GetStatus().enemyMaterialDropAddPer;
        for (const int materialId : DropTableMasterManager::Instance().DrawMaterials(record.dropTableId, dropAddPer)) {
            pops.PopMaterialObj(materialId, 1);
        }
    }
    if (record.dropItemId == 0) return;
    // The draw may come back empty, and then no item drops.
    if (const auto rare = ItemManager::GetRandomMaterial(record.dropItemId)) {
        pops.PopMaterialObj(rare->resource_type_arg, rare->count);
    }
}
