/*
 * Keeps the partner events that the player has accepted, measures their orders against the play
 * statistics, and posts the triggers of orders that are met. `acceptedEvents` is the state behind
 * all of it: it is loaded on construction, changed in place and written back by `Save`. `AddCount`
 * is the main path: it walks the accepted events, refreshes the open orders of one type, and hands
 * newly cleared triggers to `SendTrigger`. `Activate` runs the same path for each type, so a fresh
 * event catches up at once. Requests to the promotion service are wrapped in a form and go through
 * the server's proxy.
 */
#include "quests/collaboration/collaboration_order_manager.h"

#include <algorithm>
#include <limits>

#include "collection/servant/servant_deck.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/date_util.h"
#include "platform/analytics.h"
#include "quests/collaboration/cropro_answers.h"
#include "quests/statistics/play_data_manager.h"

namespace {

using OrderType = CollaborationOrderManager::ORDER_TYPE;
using AcceptedEvents = std::vector<UserCollaborationAcceptedEventData>;
using Stat = PlayDataManager::LOG_TYPE;

constexpr std::string_view joinEventTokenKey = "ROMDFI_AYKOUB_LASCYKT_LLWYTX_BTTHI";

// The five counters are summed in 64 bits and then capped, because the sum can pass the range of
// an int: 1,500,000,000 and 1,000,000,000 would make 2,500,000,000, which is returned as
// 2,147,483,647.
int LifetimeKills() {
    std::int64_t kills = 0;
    for (const Stat kind :
         {Stat::ENEMY_NORMAL, Stat::ENEMY_BOSS, Stat::ENEMY_GOLD, Stat::ENEMY_METAL, Stat::ENEMY_RARE}) {
        kills += PlayDataManager::GetLog(kind);
    }
    return static_cast<int>(std::min<std::int64_t>(kills, std::numeric_limits<int>::max()));
}

// Each named type has a figure of its own, read afresh on each call. The servant count is that of
// the current deck, so unlike a running total it can fall again. Nothing is returned for a value
// outside the enum, and the caller then adds up instead.
std::optional<int> LifetimeFigure(OrderType type) {
    switch (type) {
    case OrderType::PRESTAGE: return PlayDataManager::GetLog(Stat::PRESTAGE);
    case OrderType::DEFEAT_ENEMY: return LifetimeKills();
    case OrderType::MAX_STAGE: return GlobalSaveDataManager::GetDefaultDungeonMaxStage();
    case OrderType::SERVANT_SET: return ServantDeck::GetCurrentDeckServantCount();
    case OrderType::LOGIN: return PlayDataManager::GetLog(Stat::LOGIN);
    }
    return std::nullopt;
}

void FlushStatistics() {
    if (auto* statistics = PlayDataManager::Existing()) statistics->ExecSaveFlushAddLogData();
}

} // namespace

// The start is kept as a tick count in decimal text, while `last_update_date` holds a formatted
// date, so the two cannot be parsed alike. The count stays 0 until the first `AddCount`.
UserCollaborationOrderData::UserCollaborationOrderData(const CollaborationEventOrderMaster& master)
    : order_id(master.order_id), start_date(std::to_string(Clock::Instance().Now().Ticks())) {}

const CollaborationEventOrderMaster* UserCollaborationOrderData::GetMaster() const {
    return CollaborationEventOrderMasterManager::Instance().Get(order_id);
}

// The row must exist, as it is not checked here. A type name that the enum does not know counts as
// PRESTAGE.
OrderType UserCollaborationOrderData::GetOrderType() const {
    return ParseEnum<OrderType>(GetMaster()->order_type).value_or(OrderType::PRESTAGE);
}

// Where there is a lifetime figure it replaces the count, and `countArg` plays no part. With a
// goal of 100 and 250 kills already made, the first call sets the count to 250 and clears the
// order. As the flag is worked out anew each time, a cleared order must not be passed in again: a
// smaller figure would reopen it.
bool UserCollaborationOrderData::AddCount(OrderType orderType, int countArg) {
    const std::optional<int> figure = LifetimeFigure(orderType);
    count = figure ? *figure : count + countArg;
    last_update_date = Clock::Instance().Now().Format();
    isCleared = count >= GetMaster()->order_count;
    return isCleared;
}

// The orders are copied from the table once, on accepting. A row added to the table later does not
// join an event that is already in the save.
UserCollaborationAcceptedEventData::UserCollaborationAcceptedEventData(std::string id) : eventId(std::move(id)) {
    for (const auto* row : CollaborationEventOrderMasterManager::Instance().GetByEventId(eventId)) {
        orderList.emplace_back(*row);
    }
}

const CollaborationEventMaster* UserCollaborationAcceptedEventData::GetMaster() const {
    return CollaborationEventMasterManager::Instance().Get(eventId);
}

bool UserCollaborationAcceptedEventData::IsAvailable() const {
    const CollaborationEventMaster* master = GetMaster();
    return master && DateUtil::IsAvailableDate(*master);
}

void CollaborationOrderManager::Load() {
    acceptedEvents = SaveWrapper::GetClass<AcceptedEvents>(COLLABORATION_ACCEPTED_EVENT_SAVE_KEY);
    // The list is never left null, so the other methods use it without a check.
    if (!acceptedEvents) acceptedEvents = std::make_shared<AcceptedEvents>();
}

void CollaborationOrderManager::Save(bool lazy) const {
    SaveWrapper::SetClass(COLLABORATION_ACCEPTED_EVENT_SAVE_KEY, acceptedEvents, lazy);
}

// The pointer leads into the vector, so it must not be kept across `Activate`, `Inactivate`,
// `Reset` or a reload.
const UserCollaborationAcceptedEventData* CollaborationOrderManager::Find(std::string_view eventId) const {
    const auto found = std::ranges::find(*acceptedEvents, eventId, &UserCollaborationAcceptedEventData::eventId);
    return found == acceptedEvents->end() ? nullptr : &*found;
}

void CollaborationOrderManager::Activate(const std::string& eventId) {
    if (Find(eventId)) return;
    acceptedEvents->emplace_back(eventId);
    // The 1 is only a filler, since the types take their lifetime figures. This also refreshes the
    // open orders of the other events accepted before.
    for (const ORDER_TYPE type : EnumValues<ORDER_TYPE>()) AddCount(type, 1, false);
    // Needed even after the counting above, which saves nothing when no current event has an open
    // order, as with an event outside its dates.
    Save(false);
}

void CollaborationOrderManager::Inactivate(std::string_view eventId) {
    // The progress goes with the event. Accepting it again builds new orders and may post their
    // triggers once more.
    std::erase_if(*acceptedEvents, [&](const auto& event) { return event.eventId == eventId; });
    Save(false);
}

void CollaborationOrderManager::Reset() {
    acceptedEvents->clear();
    Save(false);
}

void CollaborationOrderManager::AddCount(ORDER_TYPE orderType, int addCount, bool lazy) {
    bool hasOpenOrder = false;
    bool isFlushed = false;
    for (UserCollaborationAcceptedEventData& event : *acceptedEvents) {
        if (!event.IsAvailable()) continue;
        std::vector<std::string> triggers;
        for (UserCollaborationOrderData& order : event.orderList) {
            // The row has to be checked before the type is read, because the order's own methods
            // use it unchecked. Skipping cleared orders keeps a trigger from being gathered here
            // twice, and keeps an order cleared when its figure falls.
            if (order.isCleared || !order.GetMaster()) continue;
            hasOpenOrder = true;
            if (order.GetOrderType() != orderType) continue;
            // The statistics are flushed before the first figure is read, at most once a call, and
            // not at all when no open order has this type.
            if (!std::exchange(isFlushed, true)) FlushStatistics();
            if (order.AddCount(orderType, addCount)) triggers.push_back(order.GetMaster()->trigger_id);
        }
        // Sent once per event, after its orders are updated, because `SendTrigger` looks at their
        // cleared flags and drops the others.
        if (!triggers.empty()) SendTrigger(event.eventId, triggers);
    }
    if (hasOpenOrder) Save(lazy);
}

bool CollaborationOrderManager::IsCleared(const CollaborationEventOrderMaster& orderMaster) const {
    const UserCollaborationAcceptedEventData* event = Find(orderMaster.event_id);
    return event && std::ranges::any_of(event->orderList, [&](const UserCollaborationOrderData& order) {
               return order.isCleared && order.order_id == orderMaster.order_id;
           });
}

// Given triggers A and B of which only B's order is cleared, it posts B alone. An event that was
// not accepted or has lost its row posts nothing.
void CollaborationOrderManager::SendTrigger(std::string_view eventId, const std::vector<std::string>& checkTriggers,
                                            std::function<void()> callback) const {
    // The success flag is ignored, so a caller cannot tell a failed post from one that arrived.
    const auto finish = [callback = std::move(callback)](bool) {
        if (callback) callback();
    };
    const UserCollaborationAcceptedEventData* event = Find(eventId);
    if (!event || !event->GetMaster()) return finish(false);

    std::vector<std::string> triggers;
    for (const UserCollaborationOrderData& order : event->orderList) {
        const CollaborationEventOrderMaster* row = order.GetMaster();
        if (order.isCleared && row && std::ranges::count(checkTriggers, row->trigger_id) > 0) {
            triggers.push_back(row->trigger_id);
        }
    }
    if (triggers.empty()) return finish(false);
    NetworkHelper::AcrossScenes().Post(Define::SERVER_CROPRO_UPDATE_TRIGGER_URL(),
                                       {{"trigger_ids", text::Join(triggers, ",")},
                                        {"campaign_code", event->GetMaster()->GetCampaignCode()},
                                        {"userid", GlobalSaveDataManager::GetUserId()}},
                                       finish);
}

// Nothing is reported back: the request to the promotion service has no callback, so its answer is
// dropped.
void CollaborationOrderManager::ReportJoin(const std::string& campaignCode) {
    const std::string userId = std::to_string(GlobalSaveDataManager::GetUserId());
    platform::Attribution::Instance().TrackEvent(ConstMasterManager::Instance().GetString(joinEventTokenKey),
                                                 {{"cpn", campaignCode}, {"pid", userId}});
    // Attribution events never leave this machine, so the promotion service cannot hear of it that way.
    PostCroproServer<CroproSharesGetRespons>("/shares/create", "POST", {{"cnp", campaignCode}, {"player_id", userId}},
                                             campaignCode, nullptr);
}

std::string CollaborationOrderManager::ProxyUrl() {
    return Define::SERVER_CROPRO_PROXY_URL();
}

// The parameters travel as one form field holding JSON text, apart from the path, method and
// campaign code that go beside it. Values are set from their text, so a player id of 42 becomes
// the string "42".
RequestFields CollaborationOrderManager::ProxyForm(std::string_view path, std::string_view method,
                                                   const RequestFields& parameters, std::string_view campaignCode) {
    Json object = Json::Object();
    for (const auto& [name, value] : parameters) object.Set(name, value.text);
    return {{"path", path}, {"method", method}, {"parameters", object.Dump()}, {"campaign_code", campaignCode}};
}
