/*
 * Takes each game event reported through AddLog and spreads it over the counters that care: daily
 * orders, events, beginner missions, achievements, collaborations and statistics. FanOut holds the
 * table that maps a log type to its counters, and Report carries the count and arguments to them
 * through one Feed overload for each kind. When the counters have been told, the same report goes
 * out to the listeners. Spent crystals come in by themselves through a notification.
 */
#include "quests/log/log_manager.h"

#include "app/events/notification_manager.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "quests/achievement/achieve_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/collaboration/collaboration_order_manager.h"
#include "quests/daily/daily_order_manager.h"
#include "quests/event/event_manager.h"
#include "quests/statistics/play_data_manager.h"

namespace {

using Daily = DailyOrderType;
using Event = EventOrderType;
using Beginner = BeginnerOrderType;
using Achieve = AchieveOrderType;
using Collaboration = CollaborationOrderManager::ORDER_TYPE;
using Stat = PlayDataManager::LOG_TYPE;

/// One report on its way to the counters. Those of the mission panel exist only in the battle scene.
struct Report {
    /// The type of each kind says whose it is. They hear in the order given.
    template <class... Kinds>
    void Feeds(Kinds... kinds) const {
        (Feed(kinds), ...);
    }

    // Where this manager does not exist the report is passed over, not kept for later. The same
    // holds for the events, missions and achievements below.
    void Feed(Daily kind) const {
        if (auto* orders = DailyOrderManager::Existing()) orders->AddCount(kind, count, lazy);
    }
    void Feed(Event kind) const {
        if (auto* events = EventManager::Existing()) events->AddOrderCount(kind, count, arguments, lazy);
    }
    void Feed(Beginner kind) const {
        if (auto* missions = BeginnerMissionManager::Existing()) missions->AddOrderCount(kind, count);
    }
    void Feed(Achieve kind) const {
        if (auto* achievements = AchieveManager::Existing()) achievements->AddOrderCount(kind, count);
    }
    void Feed(Stat kind) const { PlayDataManager::Instance().AddLogData(kind, count); }
    /// These read the statistics, so they must hear after them.
    void Feed(Collaboration kind) const { CollaborationOrderManager::Instance().AddCount(kind, count, lazy); }

    // The part all kills share. The statistic stands before the collaboration order, which reads
    // it, and must stay there.
    void FeedsKill(Stat statistic, Event ownKind) const {
        Feeds(Daily::DEFEAT_ENEMY, statistic, Event::DEFEAT_ENEMY, ownKind, Collaboration::DEFEAT_ENEMY);
    }

    int count;
    // A reference to the caller's arguments, so a Report is good only for the length of the AddLog
    // call and must not be stored.
    const LogArguments& arguments;
    /// Whether it comes so often that its counters are saved in batches.
    bool lazy;
};

// Adds one for each report, whatever its count, and saves at once. The number lives with the
// servants' extra data, so none of the counters above is involved.
void CountCustomSkillChange() {
    ServantExtraDataManager& extras = ServantExtraDataManager::Instance();
    extras.IncrementCustomSkillCount();
    extras.Save();
}

void FanOut(LogManager::LOG_TYPE type, const Report& report) {
    using enum LogManager::LOG_TYPE;
    // There is no default, so a new log type reaches no counter until it gets a case here, though
    // the listeners still hear of it.
    switch (type) {
    // A normal enemy has no event kind for its class as the others do; its second event kind goes
    // by the asset group, which has to come with the arguments.
    case ENEMY_NORMAL: return report.FeedsKill(Stat::ENEMY_NORMAL, Event::DEFEAT_ENEMY_ASSET_GROUP_ID);
    case ENEMY_METAL: return report.FeedsKill(Stat::ENEMY_METAL, Event::DEFEAT_ENEMY_METAL);
    case ENEMY_GOLD: return report.FeedsKill(Stat::ENEMY_GOLD, Event::DEFEAT_ENEMY_GOLD);
    case ENEMY_BOSS: return report.FeedsKill(Stat::ENEMY_BOSS, Event::DEFEAT_ENEMY_BOSS);
    case ENEMY_RARE: return report.FeedsKill(Stat::ENEMY_RARE, Event::DEFEAT_ENEMY_RARE);
    case NORMAL_BALL: return report.Feeds(Daily::BALL_BREAK, Stat::BALL_NORMAL, Event::BALL_BREAK);
    case CRITICAL_BALL:
        // A critical break counts as an ordinary break for the daily and event orders and again as
        // a critical one, while the statistics keep the two apart. Report it once, not as a normal
        // ball too.
        return report.Feeds(Daily::BALL_BREAK, Stat::BALL_CRITICAL, Event::BALL_BREAK, Event::BALL_CRITICAL_BREAK);
    case COIN: return report.Feeds(Stat::COIN, Event::COIN);
    case VIDEO_BOX: return report.Feeds(Stat::VIDEO_BOX, Event::VIDEO_BOX);
    case INTERSTITIAL_BOX: return report.Feeds(Stat::INTERSTITIAL_BOX, Event::INTERSTITIAL_BOX);
    case SKILL: return report.Feeds(Daily::SKILL_USE, Stat::SKILL, Event::SKILL_USE, Event::SKILL_USE_ID);
    case BOSS_BONUS_01: return report.Feeds(Stat::BOSS_BONUS_01, Event::BOSS_BONUS_01);
    case BOSS_BONUS_02: return report.Feeds(Stat::BOSS_BONUS_02, Event::BOSS_BONUS_02);
    case SERVANT_ATTACK:
        // One attack feeds three event counts, and all three get the same arguments to choose by.
        // No statistic is kept of it.
        return report.Feeds(Event::SERVANT_ATTACK, Event::SERVANT_ATTACK_ATTRIBUTE, Event::SERVANT_ATTACK_BATTLE_TYPE);
    case PRESTAGE:
        // The widest spread of all. The statistic comes ahead of the collaboration order for the
        // same reason as with the kills.
        return report.Feeds(Daily::PRESTAGE, Stat::PRESTAGE, Event::PRESTAGE, Beginner::PRESTAGE, Achieve::PRESTAGE,
                            Collaboration::PRESTAGE);
    case SERVANT_LVUP:
        return report.Feeds(Daily::SERVANT_LVUP, Event::SERVANT_LVUP, Achieve::SERVANT_LV_UP_COUNT,
                            Beginner::SERVANT_LV_UP_COUNT);
    case ARTIFACT_LVUP:
        return report.Feeds(Daily::ARTIFACT_LVUP, Event::ARTIFACT_LVUP, Achieve::ARTIFACT_LV_UP_COUNT,
                            Beginner::ARTIFACT_LV_UP_COUNT);
    case CRYSTAL_USE: return report.Feeds(Event::CRYSTAL_USE);
    case ITEM_USE: return report.Feeds(Event::ITEM_USE);
    case QUEST_CLEAR: return report.Feeds(Daily::QUEST_CLEAR, Event::QUEST_CLEAR, Beginner::QUEST_CLEAR);
    case MATERIAL_MINING:
        return report.Feeds(Daily::MATERIAL_MINING, Event::MATERIAL_MINING, Beginner::MATERIAL_MINING);
    case EVENT_MISSION_CLEAR: return report.Feeds(Achieve::EVENT_MISSION_CLEAR);
    case MAX_STAGE_UPDATE: return report.Feeds(Beginner::MAX_STAGE, Achieve::MAX_STAGE, Collaboration::MAX_STAGE);
    case LV_UP_CRYSTAL_USE: return report.Feeds(Achieve::LV_UP_CRYSTAL_USE);
    case GACHA_EXEC: return report.Feeds(Beginner::GACHA_EXEC, Achieve::GACHA_EXEC);
    case GACHA_DUPLICATE: return report.Feeds(Achieve::GACHA_DUPLICATE);
    case MONTHLY_PURCHAE: return report.Feeds(Achieve::MONTHLY_PURCHAE);
    case SEASON_PACK_PURCHASE: return report.Feeds(Achieve::SEASON_PACK_PURCHASE);
    case GOD_BALL_GET: return report.Feeds(Achieve::GOD_BALL_GET_COUNT);
    case ARTIFACT_EQUIP_UPDATE: return report.Feeds(Achieve::ARTIFACT_BALL_DAMAGE);
    case HARD_QUEST_EXEC: return report.Feeds(Achieve::HARD_QUEST_EXEC);
    case SERVANT_SET: return report.Feeds(Beginner::SERVANT_SET, Collaboration::SERVANT_SET);
    case ARTIFACT_SET: return report.Feeds(Beginner::ARTIFACT_SET);
    case BBS: return report.Feeds(Beginner::BBS);
    case CREDIT_GACHA_EXEC: return report.Feeds(Achieve::CREDIT_GACHA_EXEC);
    case CRYSTAL_ROULETTE_PURCHASE: return report.Feeds(Achieve::CRYSTAL_ROULETTE_PURCHASE);
    case CHANGE_CUSTOMSKILL: return CountCustomSkillChange();
    case LOGIN: return report.Feeds(Collaboration::LOGIN);
    }
}

} // namespace

void LogManager::AddLog(LOG_TYPE type, int count, const LogArguments& arguments) {
    // These four can come many times a second in battle, and saving at each would be costly. The
    // flag reaches the daily, event and collaboration counters; the others are not told of it.
    const bool lazy = type == NORMAL_BALL || type == CRITICAL_BALL || type == COIN || type == SERVANT_ATTACK;
    FanOut(type, {count, arguments, lazy});
    // Sent after the counters, so a listener that looks one up finds this report already counted.
    Instance().reported.Emit(type, count, arguments);
}

void LogManager::OnCreate() {
    NotificationManager::Regist<OnGameMoneyUsed>(*this, [](const OnGameMoneyUsed& spent) {
        // Other kinds of money are ignored. Spending 50 crystals becomes a CRYSTAL_USE of 50, so
        // code that spends them through this notification must not log it as well, or it would
        // count twice.
        if (spent.TYPE == GameMoney::TYPE::IAP_ITEM) AddLog(CRYSTAL_USE, spent.VALUE.ToInt());
    });
}
