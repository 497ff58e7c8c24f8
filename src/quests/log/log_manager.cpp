#include "quests/log/log_manager.h"

#include "app/events/notification_manager.h"
#include "collection/custom_skill/servant_extra_data_manager.h"

void LogManager::AddLog(LOG_TYPE type, int count, const LogArguments& arguments) {
    // TODO(quests): feed the orders, missions, achievements and play statistics.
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
