#pragma once

#include <string>

#include "battle/enemy/enemy_type.h"
#include "foundation/master/master_manager.h"

struct EnemyAssetMaster {
    int group_id = 0;
    EnemyType enemy_type = EnemyType::normal;
    int stage_min = 0;
    int stage_max = 0;
    std::string prefab;
    std::string sprite;
    std::string effect_prefab;
    int weight = 0;
    RECORD_FIELDS(group_id, enemy_type, stage_min, stage_max, prefab, sprite, effect_prefab, weight)
};

using EnemyAssetMasterTable = MasterTable<EnemyAssetMaster>;

/// The looks that ordinary enemies can take.
class EnemyAssetMasterManager final : public MasterManager<EnemyAssetMasterManager, EnemyAssetMasterTable> {
public:
    /// Draws one of the looks that fit, by weight; the table's first row when none can be drawn.
    const EnemyAssetMaster& Get(int stage, EnemyType type, int groupId) const;
    /// In debug mode, shows which of the looks name something that is missing.
    void DebugAssetCheck() const;
};
