/*
 * Filters the looks by group, type and stage, then draws one by weight.
 */
#include "battle/enemy/enemy_asset_master.h"

#include "foundation/chance/loot_box.h"

const EnemyAssetMaster& EnemyAssetMasterManager::Get(int stage, EnemyType type, int groupId) const {
    // Both bounds count: a row for 10 to 20 fits 20, not 21.
    const std::vector<const EnemyAssetMaster*> looks = Where([&](const EnemyAssetMaster& row) {
        return row.group_id == groupId && row.enemy_type == type && row.stage_min <= stage && stage <= row.stage_max &&
               row.weight > 0;
    });
    return looks.empty() ? First() : *Utility::PickByWeight(looks);
}
