#pragma once

#include "engine/scene/signal.h"
#include "engine/scene/singleton_component.h"

struct UserServantData;

/// What some reports say beyond their count: `AddLog(SKILL, 1, {.skillId = id})`.
struct LogArguments {
    int enemyAssetGroupId = 0;
    int skillId = 0;
    int itemId = 0;
    /// The attacking servant. Good only during the report.
    const UserServantData* userServantData = nullptr;
};

/// The one place to which the game reports what the player has just done. Orders, missions, achievements and
/// statistics are counted from here, so that no feature needs to know them.
class LogManager final : public SingletonComponent<LogManager> {
public:
    enum class LOG_TYPE {
        ENEMY_NORMAL,
        ENEMY_METAL,
        ENEMY_GOLD,
        ENEMY_BOSS,
        NORMAL_BALL,
        CRITICAL_BALL,
        COIN,
        VIDEO_BOX,
        INTERSTITIAL_BOX,
        SKILL,
        BOSS_BONUS_01,
        BOSS_BONUS_02,
        SERVANT_ATTACK,
        PRESTAGE,
        SERVANT_LVUP,
        ARTIFACT_LVUP,
        CRYSTAL_USE,
        ITEM_USE,
        QUEST_CLEAR,
        MATERIAL_MINING,
        EVENT_MISSION_CLEAR,
        MAX_STAGE_UPDATE,
        LV_UP_CRYSTAL_USE,
        GACHA_EXEC,
        GACHA_DUPLICATE,
        MONTHLY_PURCHAE,
        SEASON_PACK_PURCHASE,
        GOD_BALL_GET,
        ARTIFACT_EQUIP_UPDATE,
        HARD_QUEST_EXEC,
        SERVANT_SET,
        ARTIFACT_SET,
        BBS,
        CREDIT_GACHA_EXEC,
        CRYSTAL_ROULETTE_PURCHASE,
        ENEMY_RARE,
        CHANGE_CUSTOMSKILL,
        LOGIN,
    };
    using enum LOG_TYPE;

    /// Every listener has heard the report when this returns.
    static void AddLog(LOG_TYPE type, int count, const LogArguments& arguments = {});

    /// Carries each report of this scene: its type, count and arguments.
    Signal<LOG_TYPE, int, const LogArguments&> reported;

private:
    void OnCreate() override;
};
