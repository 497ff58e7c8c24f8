/*
 * Turns a stage number into a complete stage record. The scenery, prestige relic and money rate
 * are filled in first; then one Place method, chosen by the battle mode or else by whether the
 * stage is a boss stage, adds the enemy and may replace the music. Current() gathers the dungeon,
 * mode and event looks that the builder works from, while the status supplies weights and bonuses.
 * Ordinary enemies are drawn at random, so two calls for the same stage can give different
 * records.
 */
#include "battle/stage/stage_builder.h"

#include "battle/dungeon/dungeon_manager.h"
#include "battle/enemy/enemy_asset_master.h"
#include "battle/enemy/enemy_master.h"
#include "battle/stage/boss_master.h"
#include "battle/stage/contents_force_master.h"
#include "battle/stage/stage_asset_master.h"
#include "battle/status/percent.h"
#include "battle/status/status.h"
#include "engine/core/random.h"
#include "foundation/chance/loot_box.h"
#include "foundation/master/text.h"
#include "foundation/numbers/big_integer_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/event/event_manager.h"

namespace {

constexpr std::string_view servantShapedEnemy = "enemy_bounty_servant";

// Look and spoils are copied separately because a bounty can take its look from one boss row and
// its spoils from another.
void TakeLookOf(const BossMaster& boss, StageData& record) {
    record.enemyPrefab = boss.prefab;
    record.enemySprite = boss.sprite;
}

void TakeSpoilsOf(const BossMaster& boss, StageData& record) {
    record.enemyCoin = boss.coin;
    record.enemyRelic = boss.relic;
    record.dropTableId = boss.drop_table_id;
}

} // namespace

StageSetting StageSetting::Current(BattleMode mode, SystemDisableList systemDisableMasterList) {
    StageSetting setting;
    setting.dungeon = DungeonManager::Instance().GetCurrentDungeonMaster();
    setting.mode = std::move(mode);
    setting.prestageCount = GlobalSaveDataManager::GetPrestageCount();
    setting.systemDisableMasterList = std::move(systemDisableMasterList);
    // Without an event manager the list stays empty, and normal enemies wear the dungeon's own
    // looks.
    if (const EventManager* events = EventManager::Existing()) {
        for (const EventMaster* event : events->GetCurrentEventMasterList()) {
            setting.eventLooks.push_back({event->enemy_asset_group_id, event->enemy_asset_per});
        }
    }
    return setting;
}

StageData StageBuilder::GetNewStageData(int stage) const {
    const BossMasterManager& bosses = BossMasterManager::Instance();
    // Needed on stages without a boss too: the nearest boss row sets the relic base, the money
    // rate and the HP that ordinary enemies are scaled from.
    const BossMaster& nearest = bosses.GetNearestData(setting.dungeon.boss_group_id, stage);
    const StageAssetMaster& scenery =
        StageAssetMasterManager::Instance().Get(stage, setting.dungeon.stage_asset_group_id);

    StageData record;
    record.stage = stage;
    record.bgSprite = scenery.bg_sprite;
    record.groundSprite = scenery.ground_sprite;
    record.stageEffectPrefab = scenery.effect_prefab;
    record.bgm = scenery.bgm;
    record.prestageRelic = nearest.prestage_relic;
    record.moneyPerCoin = nearest.money_per_coin;

    // The modes are asked before the boss table, so a hard quest meets an ordinary enemy even on a
    // stage number that has a boss.
    if (setting.mode.IsBounty()) {
        PlaceBountyBoss(record);
    } else if (setting.mode.IsTournament()) {
        PlaceTournamentRival(record);
    } else if (setting.mode.IsHardQuest()) {
        PlaceOrdinaryEnemy(record, nearest);
        // The reduction is passed as a negative percentage: with 20, 1000 HP become 800.
        record.enemyHp = AddPercent(record.enemyHp, -BigInt(status.hardQuestHpMinusPer));
    } else if (bosses.IsBossStage(setting.dungeon.boss_group_id, stage)) {
        PlaceBoss(record);
    } else {
        PlaceOrdinaryEnemy(record, nearest);
    }
    // An enemy without HP could never be hit, and so never die.
    record.enemyHp = std::max(record.enemyHp, BigInt(1));
    return record;
}

const EnemyMaster& StageBuilder::GetEnemyMaster(const std::vector<const ContentsForceMaster*>& forced) const {
    const EnemyMasterManager& kinds = EnemyMasterManager::Instance();
    // Quests take the normal kind before forced rows are looked at, so none of those is counted as
    // used.
    if (setting.mode.IsQuest()) return kinds.GetNormal();

    // The first usable row wins, even if its kind is switched off, since CanAppear is asked only
    // for the draw below. A type that cannot be parsed is read as normal and so passed over.
    for (const ContentsForceMaster* row : forced) {
        const EnemyType type = ParseEnum<EnemyType>(row->type).value_or(EnemyType::normal);
        if (row->category != "enemy" || type == EnemyType::normal || type == EnemyType::boss) continue;
        // Counted here, at the moment of use; the rows passed over keep their count.
        ContentsForceMasterManager::IncrementExecCount(row->id);
        return kinds.GetFromType(type);
    }

    // In the order of EnemyType.
    const std::vector<int> weights = {
        status.enemyNormalWeight,
        IsCanAppearEnemyGold() ? status.enemyGoldWeight : 0,
        IsCanAppearEnemyMetal() ? status.enemyMetalWeight : 0,
        CanAppearEnemyRare() ? status.enemyRareWeight : 0,
    };
    // The index drawn is cast straight to EnemyType, so a kind that may not appear keeps its place
    // with weight 0 instead of being left out. Weights of 90, 0, 0, 10 yield index 0 or 3, normal
    // or rare.
    return kinds.GetFromType(static_cast<EnemyType>(Utility::GetLottelyResultIndex(weights)));
}

// The kind's hp has two meanings: for metal it is the HP itself, whatever the stage, and for other
// special kinds a multiple of the nearest boss's HP. Normal enemies take their multiple from the
// boss row instead: 0.2 of a boss with 1000 HP gives 200.
BigInt StageBuilder::GetEnemyHp(const EnemyMaster& kind, const BossMaster& nearest) {
    if (kind.enemy_type == EnemyType::metal) return BigInt::FromDouble(kind.hp);
    return BigIntegerHelper::MultipleFloat(nearest.hp,
                                           kind.enemy_type == EnemyType::normal ? nearest.enemy_hp : kind.hp);
}

bool StageBuilder::CanAppear(EnemyType type) const {
    return !IsSwitchedOff(setting.systemDisableMasterList, "enemy", EnumName(type));
}

// Events roll one after another and the first success wins, so a later event gets a share of what
// the earlier ones left: two events at 50 percent dress about 50 and 25 of 100 normal enemies.
// Special kinds skip the events.
int StageBuilder::DrawLookGroup(EnemyType type) const {
    if (type == EnemyType::normal) {
        for (const StageSetting::EventLook& look : setting.eventLooks) {
            if (look.groupId != 0 && look.percent > 0 && Random::Instance().Range(0, 100) < look.percent)
                return look.groupId;
        }
    }
    return setting.dungeon.enemy_asset_group_id;
}

void StageBuilder::PlaceOrdinaryEnemy(StageData& record, const BossMaster& nearest) const {
    const EnemyMaster& kind = GetEnemyMaster(ContentsForceMasterManager::Instance().GetList(
        setting.dungeon.dungeon_id, record.stage, setting.prestageCount, "enemy"));
    const EnemyAssetMaster& look =
        EnemyAssetMasterManager::Instance().Get(record.stage, kind.enemy_type, DrawLookGroup(kind.enemy_type));

    record.enemyType = kind.enemy_type;
    record.isMetal = kind.is_metal;
    record.enemyPrefab = look.prefab;
    record.enemySprite = look.sprite;
    record.enemyEffectPrefab = look.effect_prefab;
    record.enemyAssetGroupId = look.group_id;
    record.enemyHp = GetEnemyHp(kind, nearest);
    record.enemyCoin = kind.coin;
    // The kind's relic is a multiplier on the boss row's base: 0.5 on a base of 30 pays 15. The
    // product is held within the range of an int.
    record.enemyRelic = SaturateToInt(kind.relic * static_cast<float>(nearest.prestage_relic));
    if (kind.enemy_type == EnemyType::rare) record.dropItemId = kind.item_id;
}

// Replaces the music that came with the scenery. The status lowers the HP by a percentage but
// lengthens the limit in whole seconds: 30 with a bonus of 5 gives 35.
void StageBuilder::PlaceBoss(StageData& record) const {
    const BossMaster& boss = BossMasterManager::Instance().Get(setting.dungeon.boss_group_id, record.stage);
    record.enemyType = EnemyType::boss;
    TakeLookOf(boss, record);
    TakeSpoilsOf(boss, record);
    record.enemyEffectPrefab = boss.effect_prefab;
    record.bgm = boss.bgm;
    record.enemyHp = AddPercent(boss.hp, -BigInt(status.bossHpMinusPer));
    record.limitSec = boss.limit_sec + status.bossTimeAddSec;
    record.bossName = Text(boss.boss_name_key);
}

// Spoils and effect come from the current dungeon's boss at this stage, but the look from the
// default dungeon's boss at the bounty's own stage, unless the bounty is a servant. HP and time
// limit are the mode's and take no status bonus.
void StageBuilder::PlaceBountyBoss(StageData& record) const {
    const BossMasterManager& bosses = BossMasterManager::Instance();
    const BossMaster& boss = bosses.Get(setting.dungeon.boss_group_id, record.stage);
    const BattleMode::Rival& bounty = setting.mode.rival;
    record.enemyType = EnemyType::boss;
    if (bounty.servantId != 0) {
        record.enemyPrefab = servantShapedEnemy;
    } else {
        TakeLookOf(bosses.Get(DungeonMasterManager::Instance().GetDefaultData().boss_group_id, bounty.bossStage),
                   record);
    }
    TakeSpoilsOf(boss, record);
    record.enemyEffectPrefab = boss.effect_prefab;
    record.bgm = bounty.bgm;
    record.enemyHp = bounty.maxHp;
    record.limitSec = setting.mode.seconds;
    record.bossName = bounty.name;
}

// No spoils are copied, so coins, relics and drop table stay 0.
void StageBuilder::PlaceTournamentRival(StageData& record) const {
    record.enemyType = EnemyType::boss;
    record.enemyPrefab = servantShapedEnemy;
    record.bgm = "quest";
    record.enemyHp = TOURNAMENT_MAX_HP;
    record.limitSec = tournamentLimitSec;
    record.bossName = setting.mode.rival.name;
}
