#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/save_bound.h"
#include "quests/collaboration/collaboration_master.h"

struct UserCollaborationAcceptedEventData;

/// Counts the orders of the partner events that the player has accepted, and tells the server of each that is cleared.
/// An order's count is a lifetime figure, so what was done before accepting counts too. It works in any scene, and its
/// callbacks outlive the scene: `Guard` them.
class CollaborationOrderManager final {
public:
    NAMED_MEMBER_ENUM(ORDER_TYPE, PRESTAGE, DEFEAT_ENEMY, MAX_STAGE, SERVANT_SET, LOGIN);

    static constexpr std::string_view COLLABORATION_ACCEPTED_EVENT_SAVE_KEY = "COLLABORATION_ACCEPTED_EVENT_KEY";

    static CollaborationOrderManager& Instance() { return SaveBound<CollaborationOrderManager>(); }
    CollaborationOrderManager() { Load(); }
    void Initialize() { Load(); }

    /// Accepts an event, unless it is accepted already. Orders that are met are cleared at once.
    void Activate(const std::string& eventId);
    void Inactivate(std::string_view eventId);
    void Reset();

    void AddCount(ORDER_TYPE orderType, int addCount, bool lazy);
    bool IsCleared(const CollaborationEventOrderMaster& orderMaster) const;
    void Save(bool lazy) const;

    /// Posts those of the triggers whose orders are cleared. The callback runs whatever comes of it, and at once when
    /// there is nothing to post.
    void SendTrigger(std::string_view eventId, const std::vector<std::string>& checkTriggers,
                     std::function<void()> callback = {}) const;

    /// Tells the attribution service, and the server, that the player joins a campaign.
    static void ReportJoin(const std::string& campaignCode);
    /// Asks the promotion service, through the server. A failure answers with a default record.
    template <class T>
    static void PostCroproServer(std::string_view path, std::string_view method, const RequestFields& parameters,
                                 std::string_view campaignCode, NetworkHelper::Callback<T> callback) {
        NetworkHelper::AcrossScenes().Post<T>(ProxyUrl(), ProxyForm(path, method, parameters, campaignCode),
                                              std::move(callback));
    }

private:
    static std::string ProxyUrl();
    static RequestFields ProxyForm(std::string_view path, std::string_view method, const RequestFields& parameters,
                                   std::string_view campaignCode);

    void Load();
    const UserCollaborationAcceptedEventData* Find(std::string_view eventId) const;

    std::shared_ptr<std::vector<UserCollaborationAcceptedEventData>> acceptedEvents;
};

/// The saved progress of one order.
struct UserCollaborationOrderData {
    UserCollaborationOrderData() = default;
    explicit UserCollaborationOrderData(const CollaborationEventOrderMaster& master);

    /// Null once its row has left the table; it must not be counted then.
    const CollaborationEventOrderMaster* GetMaster() const;
    CollaborationOrderManager::ORDER_TYPE GetOrderType() const;
    /// Takes the present figure, and says whether that clears the order.
    bool AddCount(CollaborationOrderManager::ORDER_TYPE orderType, int countArg);

    std::string order_id;
    std::string start_date;
    std::string last_update_date;
    int count = 0;
    bool isCleared = false;
    RECORD_FIELDS(order_id, start_date, last_update_date, count, isCleared)
};

/// A partner event that the player has accepted. It stays in the save after the event ends.
struct UserCollaborationAcceptedEventData {
    NAMED_MEMBER_ENUM(Status, Unaccept, Accepted, Complete);

    UserCollaborationAcceptedEventData() = default;
    explicit UserCollaborationAcceptedEventData(std::string id);

    /// Null once its row has left the table.
    const CollaborationEventMaster* GetMaster() const;
    bool IsAvailable() const;

    std::string eventId;
    /// Never read.
    Status status = Status::Unaccept;
    std::vector<UserCollaborationOrderData> orderList;
    RECORD_FIELDS(eventId, status, orderList)
};
