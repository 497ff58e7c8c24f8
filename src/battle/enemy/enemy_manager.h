#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/battle_mode.h"
#include "battle/stage/stage_data.h"
#include "engine/scene/singleton_component.h"

class EnemyView;
class HpGauge;
class Widget;
namespace utility {
class Wiggler;
}

/// What one source of damage has dealt since the scene opened.
struct EnemyDamageRecord {
    /// An `EnemyManager::DAMAGE_FROM_TYPE`.
    int damageFromType = 0;
    /// The servant's id, for a servant's damage.
    int damageFromTypeArg = 0;
    BigInt damageSum;
};

/// The one enemy of the battle scene. Every blow of the game lands here: it shows its number, lowers the HP and, at
/// the kill, pays the rewards and tells the stage loop. A tournament's rival cannot die: its HP fills a charge meter,
/// over and over. The HP is never saved.
class EnemyManager final : public SingletonComponent<EnemyManager> {
public:
    enum class DAMAGE_FROM_TYPE {
        PLAYER_NORMAL,
        PLAYER_CRITICAL,
        SERVANT,
        SKILL_NORMAL,
        SKILL_PER,
        SUMMON_NORMAL,
        SUMMON_CRITICAL
    };
    using enum DAMAGE_FROM_TYPE;

    /// The middle of the enemy's body in the world, where skills land.
    static constexpr Vec2 skillHitPos{0, 1.3f};

    void CreateNewEnemy(const StageData& stageData, const BigInt& currentHp);
    void RestoreEnemy(const StageData& stageData);
    /// Shows the coming boss as a shadow, which takes no hits.
    EnemyView& Foreshadow(const StageData& stageData);

    /// `hitEffect` names one of `content/effects/`, or is empty. A ball that finds no enemy returns to the field.
    void OnDamageHit(const BigInt& damage, DAMAGE_FROM_TYPE source, std::string_view hitEffect = {},
                     Vec2 point = skillHitPos, int metalDamageAddNum = 0, int damageFromTypeArg = 0);
    /// Kills at once, even metal.
    void ForceKillEnemey();
    BigInt GetEnemyPerHp(int per) const;

    bool IsEnemyExist() const { return isEnemyExist; }
    void SetEnemyExist(bool exists) { isEnemyExist = exists && currentStageData; }
    /// It takes no more hits, but stays in sight.
    void SetEnemyNotExistState() { isEnemyExist = false; }
    void ResetCurrentEnemey();
    std::optional<EnemyType> GetCurrentEnemyType() const;

    const BigInt& GetCurrentHp() const { return tempCurrentHp; }
    void SetCurrentHp(BigInt hp) { tempCurrentHp = std::move(hp); }
    void ResetCurrentHp() { tempCurrentHp = 0; }

    /// The key a dungeon's HP would be kept under. Nothing stores it: a restored stage starts its enemy at full HP.
    static std::string GetCurrentHpSaveKey(int dungeonId) { return "CURRENT_HP_SAVE_KEY" + std::to_string(dungeonId); }

    /// Largest first. Kept only in hard quests, bounties and tournaments.
    const std::vector<EnemyDamageRecord>& GetEnemyDamageRecord();

    void ShakeCamera(Seconds duration);

    void DebugKill();
    void DebugSetHpMax();

private:
    void OnCreate() override;

    static const BattleMode& Mode();
    static HpGauge& Meter();

    void ShowEnemy(const StageData& stageData);
    void MinusCurrentHp(BigInt amount, Vec2 point, DAMAGE_FROM_TYPE source, int arg);
    void RecordDamage(const BigInt& amount, DAMAGE_FROM_TYPE source, int arg);
    void AddChargeStocks(const BigInt& overkill);
    void UpdateHpBar();
    Routine EnemyDeadAnimation();
    Routine PlayBossDeath(Handle<EnemyView> body);

    std::optional<StageData> currentStageData;
    BigInt tempCurrentHp;
    bool isEnemyExist = false;
    std::vector<EnemyDamageRecord> enemyDamageRecordList;
    Handle<EnemyView> enemyObj;
    Handle<Widget> damageTextParentCanvasRectTransform;
    unsigned damageTextCount = 0;
    Handle<utility::Wiggler> wigglerCamera;
};
