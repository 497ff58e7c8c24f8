#pragma once

#include "battle/enemy/enemy_type.h"
#include "foundation/master/master_manager.h"

struct EnemyMaster {
    EnemyType enemy_type = EnemyType::normal;
    /// A metal enemy's HP; for gold and rare ones, a factor of the next boss's. Normal ones use the boss row's factor.
    float hp = 0;
    int coin = 0;
    /// A factor of the next boss's `prestage_relic`.
    float relic = 0;
    bool is_metal = false;
    int item_id = 0;
    RECORD_FIELDS(enemy_type, hp, coin, relic, is_metal, item_id)
};

using EnemyMasterTable = MasterTable<EnemyMaster>;

/// The numbers of each kind of ordinary enemy.
class EnemyMasterManager final : public MasterManager<EnemyMasterManager, EnemyMasterTable> {
public:
    const EnemyMaster& GetFromType(EnemyType type) const { return FindOrDefault(&EnemyMaster::enemy_type, type); }
    const EnemyMaster& GetNormal() const { return GetFromType(EnemyType::normal); }
    const EnemyMaster& GetGold() const { return GetFromType(EnemyType::gold); }
    const EnemyMaster& GetMetal() const { return GetFromType(EnemyType::metal); }
    const EnemyMaster& GetRare() const { return GetFromType(EnemyType::rare); }
};
