#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// A partner event: orders that are carried out in this game, and that the partner's game rewards.
struct CollaborationEventMaster {
    std::string event_id;
    int ios_server_side_id = 0;
    int android_server_side_id = 0;
    std::string android_campaign_code;
    std::string ios_campaign_code;
    std::string application_short_name_key;
    std::string application_long_name_key;
    std::string notice_text_key;
    /// Never read: the pictures are those of the server's campaign.
    std::string assetbundle_name;
    std::string date_from;
    std::string date_to;
    /// Until when it is listed as ended.
    std::string display_date;
    RECORD_FIELDS(event_id, ios_server_side_id, android_server_side_id, android_campaign_code, ios_campaign_code,
                  application_short_name_key, application_long_name_key, notice_text_key, assetbundle_name, date_from,
                  date_to, display_date)

    const std::string& GetCampaignCode() const { return android_campaign_code; }
    int GetServerSideId() const { return android_server_side_id; }
};

using CollaborationEventMasterTable = MasterTable<CollaborationEventMaster>;

class CollaborationEventMasterManager final
    : public MasterManager<CollaborationEventMasterManager, CollaborationEventMasterTable> {
public:
    const CollaborationEventMaster* Get(std::string_view eventId) const {
        return Find(&CollaborationEventMaster::event_id, eventId);
    }
    /// These two leave out the events whose campaign the server does not list.
    std::vector<const CollaborationEventMaster*> GetAcceptingList() const;
    std::vector<const CollaborationEventMaster*> GetEndList() const;
};

struct CollaborationEventOrderMaster {
    std::string event_id;
    /// Unique among all events.
    std::string order_id;
    /// What the server is told when it is cleared.
    std::string trigger_id;
    std::string description_key;
    /// The name of a `CollaborationOrderManager::ORDER_TYPE`.
    std::string order_type;
    /// Never read.
    int order_type_arg = 0;
    int order_count = 0;
    std::string reward_name_key;
    int reward_quantity = 0;
    RECORD_FIELDS(event_id, order_id, trigger_id, description_key, order_type, order_type_arg, order_count,
                  reward_name_key, reward_quantity)
};

using CollaborationEventOrderMasterTable = MasterTable<CollaborationEventOrderMaster>;

class CollaborationEventOrderMasterManager final
    : public MasterManager<CollaborationEventOrderMasterManager, CollaborationEventOrderMasterTable> {
public:
    const CollaborationEventOrderMaster* Get(std::string_view orderId) const {
        return Find(&CollaborationEventOrderMaster::order_id, orderId);
    }
    std::vector<const CollaborationEventOrderMaster*> GetByEventId(std::string_view eventId) const {
        return Where(&CollaborationEventOrderMaster::event_id, eventId);
    }
};
