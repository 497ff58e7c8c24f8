#pragma once

#include <string>
#include <vector>

#include "app/reminders/notification_channel_data.h"
#include "engine/core/named_enum.h"
#include "foundation/master/master_manager.h"

struct EventMaster {
    int event_id = 0;
    std::string title_key;
    std::string desc_key;
    int effect_id = 0;
    /// 0 for an event without orders.
    int event_order_group_id = 0;
    /// The looks that it lends to normal enemies, and to how many in a hundred.
    int enemy_asset_group_id = 0;
    int enemy_asset_per = 0;
    std::string date_from;
    /// Empty for an event that is always on.
    std::string date_to;
    RECORD_FIELDS(event_id, title_key, desc_key, effect_id, event_order_group_id, enemy_asset_group_id, enemy_asset_per,
                  date_from, date_to)
};

using EventList = std::vector<const EventMaster*>;

using EventMasterTable = MasterTable<EventMaster>;

/// Which events there are, and which are on now.
class EventMasterManager final : public MasterManager<EventMasterManager, EventMasterTable> {
public:
    const EventMaster& Get(int eventId) const { return FindOrDefault(&EventMaster::event_id, eventId); }
    EventList GetAvailableEventList() const;
    EventList GetNotAvailableEventList() const;

    std::vector<NotificationChannelData> GetEventEndNotifactionList() const;
    std::vector<NotificationChannelData> GetEventStartNotifactionList() const;
};

NAMED_ENUM(EventOrderType, DEFEAT_ENEMY, DEFEAT_ENEMY_METAL, DEFEAT_ENEMY_GOLD, DEFEAT_ENEMY_BOSS,
           DEFEAT_ENEMY_ASSET_GROUP_ID, BALL_BREAK, BALL_CRITICAL_BREAK, COIN, VIDEO_BOX, INTERSTITIAL_BOX, SKILL_USE,
           SKILL_USE_ID, BOSS_BONUS_01, BOSS_BONUS_02, SERVANT_ATTACK, SERVANT_ATTACK_ATTRIBUTE,
           SERVANT_ATTACK_BATTLE_TYPE, PRESTAGE, SERVANT_LVUP, ARTIFACT_LVUP, CRYSTAL_USE, ITEM_USE, QUEST_CLEAR,
           MATERIAL_MINING, DEFEAT_ENEMY_RARE);

struct EventOrderMaster {
    int group_id = 0;
    int order_id = 0;
    std::string description_key;
    EventOrderType order_type = EventOrderType::DEFEAT_ENEMY;
    /// Which look group, skill, attribute or battle type, for the four kinds that ask.
    int order_type_arg = 0;
    int order_count = 0;
    int reward_resource_table_id = 0;
    RECORD_FIELDS(group_id, order_id, description_key, order_type, order_type_arg, order_count,
                  reward_resource_table_id)
};

using EventOrderMasterTable = MasterTable<EventOrderMaster>;

class EventOrderMasterManager final : public MasterManager<EventOrderMasterManager, EventOrderMasterTable> {
public:
    std::vector<const EventOrderMaster*> GetList(int groupId) const {
        return Where(&EventOrderMaster::group_id, groupId);
    }
    const EventOrderMaster& Get(int groupId, int orderId) const {
        return FindOrDefault(&EventOrderMaster::group_id, groupId, &EventOrderMaster::order_id, orderId);
    }
};
