#include "battle/enemy/enemy_rewards.h"

#include "battle/enemy/drop_table_master.h"
#include "battle/stage/stage_data.h"
#include "battle/status/status_manager.h"

void ExecEnemyRewardGet(const StageData& record) {
    const StatusManager& status = StatusManager::Instance();
    if (record.enemyCoin >= 1 && record.moneyPerCoin > 0) {
    }
    if (const int relics = status.GetEnemyRewardRelic(record.enemyRelic, record.enemyType); relics >= 1) {
    }
    if (record.dropTableId != 0) {
        const int dropAddPer = status.GetStatus().enemyMaterialDropAddPer;
        for ([[maybe_unused]] const int materialId :
             DropTableMasterManager::Instance().DrawMaterials(record.dropTableId, dropAddPer)) {
        }
    }
    // TODO(collection): when dropItemId is a "random" item, draw one row of its resource table and drop it if a
    // MATERIAL.
}
