#include "quests/log/log_manager.h"

#include "app/events/notification_manager.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "quests/statistics/play_data_manager.h"

namespace {

std::optional<PlayDataManager::LOG_TYPE> StatisticOf(LogManager::LOG_TYPE type) {
    using enum PlayDataManager::LOG_TYPE;
    switch (type) {
    case LogManager::ENEMY_NORMAL: return ENEMY_NORMAL;
    case LogManager::ENEMY_METAL: return ENEMY_METAL;
    case LogManager::ENEMY_GOLD: return ENEMY_GOLD;
    case LogManager::ENEMY_BOSS: return ENEMY_BOSS;
    case LogManager::ENEMY_RARE: return ENEMY_RARE;
    case LogManager::NORMAL_BALL: return BALL_NORMAL;
    case LogManager::CRITICAL_BALL: return BALL_CRITICAL;
    case LogManager::COIN: return COIN;
    case LogManager::VIDEO_BOX: return VIDEO_BOX;
    case LogManager::INTERSTITIAL_BOX: return INTERSTITIAL_BOX;
    case LogManager::SKILL: return SKILL;
    case LogManager::BOSS_BONUS_01: return BOSS_BONUS_01;
    case LogManager::BOSS_BONUS_02: return BOSS_BONUS_02;
    case LogManager::PRESTAGE: return PRESTAGE;
    default: return std::nullopt;
    }
}

} // namespace

void LogManager::AddLog(LOG_TYPE type, int count, const LogArguments& arguments) {
    // TODO(quests): feed the orders, missions and achievements.
    if (const auto statistic = StatisticOf(type)) PlayDataManager::Instance().AddLogData(*statistic, count);
    if (type == CHANGE_CUSTOMSKILL) {
        ServantExtraDataManager::Instance().IncrementCustomSkillCount();
        ServantExtraDataManager::Instance().Save();
    }
    Instance().reported.Emit(type, count, arguments);
}

void LogManager::OnCreate() {
    NotificationManager::Regist<OnGameMoneyUsed>(*this, [](const OnGameMoneyUsed& spent) {
        if (spent.TYPE == GameMoney::TYPE::IAP_ITEM) AddLog(CRYSTAL_USE, spent.VALUE.ToInt());
    });
}
