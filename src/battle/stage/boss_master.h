#pragma once

#include <string>

#include "engine/core/big_int.h"
#include "foundation/master/master_manager.h"

/// A boss, and with it the balance of the ordinary stages that lead up to it.
struct BossMaster {
    int group_id = 0;
    int stage = 0;
    std::string boss_name_key;
    std::string prefab;
    std::string sprite;
    std::string effect_prefab;
    BigInt hp;
    int coin = 0;
    int relic = 0;
    int limit_sec = 0;
    std::string bgm;
    int prestage_relic = 0;
    /// A normal enemy's HP as a factor of `hp`.
    float enemy_hp = 0;
    int drop_table_id = 0;
    BigInt money_per_coin;
    RECORD_FIELDS(group_id, stage, boss_name_key, prefab, sprite, effect_prefab, hp, coin, relic, limit_sec, bgm,
                  prestage_relic, enemy_hp, drop_table_id, money_per_coin)
};

using BossMasterTable = MasterTable<BossMaster>;

class BossMasterManager final : public MasterManager<BossMasterManager, BossMasterTable> {
public:
    bool IsBossStage(int groupId, int stage) const {
        return Find(&BossMaster::group_id, groupId, &BossMaster::stage, stage) != nullptr;
    }
    const BossMaster& Get(int groupId, int stage) const {
        return FindOrDefault(&BossMaster::group_id, groupId, &BossMaster::stage, stage);
    }
    /// The group's next boss from that stage on; past its last, the last row of the whole table.
    const BossMaster& GetNearestData(int groupId, int stage) const {
        return FindOrLast([&](const BossMaster& row) { return row.group_id == groupId && row.stage >= stage; });
    }
};
