#pragma once

#include <vector>

#include "battle/dungeon/dungeon_master.h"
#include "battle/stage/battle_mode.h"
#include "battle/stage/stage_data.h"
#include "battle/stage/system_disable_master.h"

struct BossMaster;
struct ContentsForceMaster;
struct EnemyMaster;
struct Status;

/// All that a stage depends on apart from its number, the tables and the battle status.
struct StageSetting {
    /// A running event dresses this percentage of the normal enemies in its own looks.
    struct EventLook {
        int groupId = 0;
        int percent = 0;
    };

    /// The setting of this scene's dungeon, with the looks of the running events.
    static StageSetting Current(BattleMode mode, SystemDisableList systemDisableMasterList);

    DungeonMaster dungeon;
    BattleMode mode;
    int prestageCount = 0;
    SystemDisableList systemDisableMasterList;
    std::vector<EventLook> eventLooks;
};

/// Makes stage records. It draws from the random source and counts the forced rows that it uses, but saves no record.
///
///     StageBuilder(StageSetting::Current(mode, switchedOff), status).GetNewStageData(stage)
class StageBuilder final {
public:
    static constexpr int TOURNAMENT_MAX_HP = 10'000'000;
    static constexpr int tournamentLimitSec = 30;

    /// The status must outlive the builder.
    StageBuilder(StageSetting setting, const Status& status) : setting(std::move(setting)), status(status) {}

    StageData GetNewStageData(int stage) const;
    /// The kind of an ordinary enemy: the first that is forced, or else a draw among those that may appear.
    const EnemyMaster& GetEnemyMaster(const std::vector<const ContentsForceMaster*>& forced) const;
    static BigInt GetEnemyHp(const EnemyMaster& kind, const BossMaster& nearest);

    bool IsCanAppearEnemyGold() const { return CanAppear(EnemyType::gold); }
    bool IsCanAppearEnemyMetal() const { return CanAppear(EnemyType::metal); }
    bool CanAppearEnemyRare() const { return CanAppear(EnemyType::rare); }

private:
    bool CanAppear(EnemyType type) const;
    int DrawLookGroup(EnemyType type) const;
    void PlaceOrdinaryEnemy(StageData& record, const BossMaster& nearest) const;
    void PlaceBoss(StageData& record) const;
    void PlaceBountyBoss(StageData& record) const;
    void PlaceTournamentRival(StageData& record) const;

    StageSetting setting;
    const Status& status;
};
