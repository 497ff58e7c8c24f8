#pragma once

#include <optional>
#include <string>

#include "battle/enemy/enemy_type.h"
#include "engine/core/big_int.h"
#include "engine/core/record.h"

/// One stage as it is fought: its enemy, its scenery and what it pays. It is saved, so that a restart finds the same
/// enemy.
struct StageData {
    int stage = 0;
    EnemyType enemyType = EnemyType::normal;
    /// The full HP, at least 1.
    BigInt enemyHp;
    int enemyCoin = 0;
    int enemyRelic = 0;
    std::string enemyPrefab;
    std::string enemySprite;
    std::string enemyEffectPrefab;
    int enemyAssetGroupId = 0;
    std::string bgSprite;
    std::string groundSprite;
    std::string bgm;
    std::string stageEffectPrefab;
    bool isMetal = false;
    /// 0 when there is no time limit.
    int limitSec = 0;
    std::string bossName;
    int prestageRelic = 0;
    int dropTableId = 0;
    BigInt moneyPerCoin;
    int dropItemId = 0;
    RECORD_FIELDS(stage, enemyType, enemyHp, enemyCoin, enemyRelic, enemyPrefab, enemySprite, enemyEffectPrefab,
                  enemyAssetGroupId, bgSprite, groundSprite, bgm, stageEffectPrefab, isMetal, limitSec, bossName,
                  prestageRelic, dropTableId, moneyPerCoin, dropItemId)
};

/// Keeps one stage record per dungeon in the save. A dungeon id of 0 is the current dungeon.
class StageDataStore final {
public:
    StageDataStore() = delete;

    static std::optional<StageData> GetCurrentStageData(int dungeonId = 0);
    static void SetCurrentStageData(const StageData& record, int dungeonId = 0);
    static void DeleteCurrentStageData(int dungeonId = 0);
    /// Takes the id as it is, even 0.
    static std::string GetCurrentStageDataSaveKey(int dungeonId);

    /// The current dungeon's prestige reward base at its best stage.
    static int GetMaxStagePrestageRewardBaseNum();
    /// The same at the saved record's stage; 0 without a record.
    static int GetCurrentStagePrestageRewardBaseNum();
};
