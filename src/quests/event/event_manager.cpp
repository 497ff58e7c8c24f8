/*
 * Compares the events open now with those of the last look and, when the set has changed, swaps
 * the effects, rebuilds the orders and refreshes the button mark. Game actions come in through
 * AddOrderCount, which advances the matching orders until they are cleared; a button press then
 * turns a cleared order into a paid one. The order list and the rows in orderRows run in parallel
 * by index, so whatever changes the length or sequence of one must rebuild the other. Changes to
 * an order are written to the save by the caller of Advance, not by Advance itself.
 */
#include "quests/event/event_manager.h"

#include <fmt/format.h>

#include "app/analytics/analytics_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/news/news_manager.h"
#include "app/widgets/text_lines.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/user_servant_data.h"
#include "engine/scene/time.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "quests/event/event_menu_container.h"
#include "quests/log/log_manager.h"
#include "quests/mission/mission_manager.h"

namespace {

using enum ORDER_STATUS;
using Order = UserEventOrderData;

constexpr auto tab = MissionManager::TAB_TYPE::EVENT;
constexpr std::string_view ordersKey = "EVENT_ORDER_SAVE_DATA_SAVE_KEY";
// The timer may notice a change up to a minute late; AddOrderCount and the menu can look at the
// calendar sooner.
constexpr Seconds calendarCheckInterval = 60s;

// Four kinds compare the argument with what the log reports; the rest match on their kind alone.
// Without a servant in the log, the two servant kinds that ask for a trait do not match.
bool MeetsArgument(const EventOrderMaster& row, const LogArguments& arguments) {
    using enum EventOrderType;
    const UserServantData* servant = arguments.userServantData;
    switch (row.order_type) {
    case DEFEAT_ENEMY_ASSET_GROUP_ID: return arguments.enemyAssetGroupId == row.order_type_arg;
    case SKILL_USE_ID: return arguments.skillId == row.order_type_arg;
    case SERVANT_ATTACK_ATTRIBUTE: return servant && servant->masterData->attribute == row.order_type_arg;
    case SERVANT_ATTACK_BATTLE_TYPE: return servant && servant->masterData->battle_type == row.order_type_arg;
    default: return true;
    }
}

std::vector<NewsItem> EventNews() {
    std::vector<NewsItem> news;
    for (const EventMaster* event : EventManager::Instance().GetCurrentEventMasterList()) {
        news.push_back(
            {event->event_id, event->date_from, event->date_to, Text(event->title_key), Text(event->desc_key), {}});
    }
    return news;
}

} // namespace

void EventManager::OnCreate() {
    // Hands over the function rather than a list, so that the news is built from the events
    // current at the time of the call.
    NewsManager::Instance().SetSource(NewsManager::NEWS_CATEGORY::EVENT, EventNews);
}

void EventManager::Update() {
    sinceCalendarCheck += Seconds(Time::Delta());
    if (sinceCalendarCheck < calendarCheckInterval) return;
    sinceCalendarCheck = {};
    if (UpdateCurrentEventMasterList()) MissionManager::Instance().OnMissionCountChanged(tab);
}

bool EventManager::UpdateCurrentEventMasterList() {
    // The new list must be in place before the steps below, since ReplaceEffects and RebuildOrders
    // both read it.
    const EventList before =
        std::exchange(currentEventMasterList, EventMasterManager::Instance().GetAvailableEventList());
    // Ids are compared in sequence, so the effects and orders are left alone while the same events
    // stay on.
    if (std::ranges::equal(before, currentEventMasterList, {}, &EventMaster::event_id, &EventMaster::event_id)) {
        return false;
    }
    ReplaceEffects();
    RebuildOrders();
    UpdateMenuButtonMark();
    return true;
}

void EventManager::ReplaceEffects() {
    StatusManager& status = StatusManager::Instance();
    // Clearing first keeps the effects of an event that stays on from being added a second time.
    status.RemoveAllEffectFromType(StatusEffect::FROM_TYPE::EVENT);
    for (const EventMaster* event : currentEventMasterList) {
        const std::vector<EffectData> effects = EffectMasterManager::Instance().GetEffectDataList(event->effect_id, 1);
        if (event->event_id == 0 || effects.empty()) continue;
        status.AddEffectList(StatusEffect::FROM_TYPE::EVENT, event->event_id, effects);
    }
}

void EventManager::RebuildOrders() {
    const EventOrderMasterManager& table = EventOrderMasterManager::Instance();
    const int year = Clock::Instance().Now().Year();
    if (auto saved = SaveWrapper::GetClass<UserEventOrderDataList>(ordersKey)) orders = std::move(saved);

    // Three things drop a saved order: its event is closed, it belongs to another year, or its row
    // has left the table. Get returns the default row for a missing one, hence the comparison of
    // addresses.
    std::erase_if(orders->list, [&](const Order& order) {
        const bool isOpen = std::ranges::count(currentEventMasterList, order.event_id, &EventMaster::event_id) > 0;
        return !isOpen || order.year != year || &table.Get(order.group_id, order.order_id) == &table.Default();
    });
    for (const EventMaster* event : currentEventMasterList) {
        // One remaining order is enough to count the event as dealt. Paid orders therefore stay in
        // the list; without them the event would be dealt again and could be paid twice.
        if (std::ranges::count(orders->list, event->event_id, &Order::event_id) > 0) continue;
        for (const EventOrderMaster* row : table.GetList(event->event_order_group_id)) {
            orders->list.push_back(
                {.event_id = event->event_id, .group_id = row->group_id, .order_id = row->order_id, .year = year});
        }
    }
    SaveWrapper::SetClass(ordersKey, orders);

    // Done last, once the list has its final sequence, so that index i means the same order in
    // both vectors. The pointers refer to the master table's own rows.
    orderRows.clear();
    for (const Order& order : orders->list) orderRows.push_back(&table.Get(order.group_id, order.order_id));
}

void EventManager::AddOrderCount(ORDER_TYPE orderType, int count, const LogArguments& arguments, bool lazy) {
    // Looks at the calendar before counting, so that an action just after a turn of the hour does
    // not go to an event that has ended.
    if (hourCheck.HasTurned()) UpdateCurrentEventMasterList();

    bool isCounted = false;
    for (std::size_t i = 0; i < orderRows.size(); ++i) {
        const EventOrderMaster& row = *orderRows[i];
        if (row.order_type != orderType || Orders()[i].Status() != ACTIVE || !MeetsArgument(row, arguments)) continue;
        Advance(i, count);
        isCounted = true;
    }
    if (!isCounted) return;
    SaveWrapper::SetClass(ordersKey, orders, lazy);
    MissionManager::Instance().OnMissionCountChanged(tab);
}

void EventManager::Advance(std::size_t index, int count) {
    Order& order = orders->list[index];
    // Adding as double avoids integer overflow, and the result is then brought back into the range
    // of int. With a count of 8, a goal of 10 and 3 more, the order is cleared at 11; the surplus
    // is kept.
    order.count = SaturateToInt(static_cast<double>(order.count) + count);
    if (order.count < orderRows[index]->order_count) return;
    order.SetStatus(CLEARED);
    // Sent once per order, because both callers pass in active orders and the status has just left
    // that state.
    AnalyticsManager::SendOrderClearEvent(AnalyticsManager::OrderKind::Event, order.order_id);
    UpdateMenuButtonMark();
}

void EventManager::OnRewardGetButtonClick(int eventId, int orderId) {
    const auto order = std::ranges::find_if(orders->list, [&](const Order& each) {
        return each.event_id == eventId && each.order_id == orderId && each.Status() == CLEARED;
    });
    if (order == orders->list.end()) return;
    // Marked before the payment, so that another press finds no cleared order to pay.
    order->SetStatus(GOT_REWARD);

    const EventOrderMaster& row = EventOrderMasterManager::Instance().Get(order->group_id, orderId);
    ResourceTableMasterManager::Instance().ExecGetResource(row.reward_resource_table_id, true);
    SaveWrapper::SetClass(ordersKey, orders);
    UpdateMenuButtonMark();
    LogManager::AddLog(LogManager::EVENT_MISSION_CLEAR, 1);
    MissionManager::Instance().OnMissionCountChanged(tab);
}

std::vector<Widget*> EventManager::GetScrollMenuDispObjList() {
    // Refreshing first makes the posters and the orders beneath them come from the same look at
    // the calendar.
    UpdateCurrentEventMasterList();
    std::vector<Widget*> rows;
    for (const EventMaster* event : currentEventMasterList) rows.push_back(&Make<EventMenuContainer>(*event, Orders()));
    if (rows.empty()) rows.push_back(&ui::EmptyNote(Text("UI_EVENT_NONE")));
    return rows;
}

void EventManager::UpdateMenuButtonMark() {
    MissionManager::Instance().SetButtonMarkDispFlag(tab, std::ranges::count(Orders(), CLEARED, &Order::Status) > 0);
}

void EventManager::DispEventStartDialog() {
    for (const EventMaster* event : currentEventMasterList) {
        // Event 12 in 2030 gives a key ending in "12_2030", so the next year has a flag of its
        // own.
        const std::string shownKey =
            fmt::format("EVENT_START_DIALOG_STATE_SAVE_KEY{}_{}", event->event_id, Clock::Instance().Now().Year());
        if (SaveWrapper::GetBool(shownKey)) continue;
        // Set before the dialog is shown, so the announcement counts as made even if no button is
        // pressed.
        SaveWrapper::SetBool(shownKey, true);
        MenuDialog::CreateInstance()
            .SetData(Text("DIALOG_EVENT_START_TITLE", Text(event->title_key)), Text(event->desc_key),
                     {Text("UI_BUTTON_EVENT_START_DIALOG")}, true)
            .Show(Guard([this](int pressed) {
                // The menu opens only once the dialog has gone.
                if (pressed != 0) After(0s, [] { GlobalMenuManager::Instance().ForceShowMenu("MISSION"); });
            }));
    }
}

void EventManager::DebugEventClear() {
    const auto order = std::ranges::find(Orders(), ACTIVE, &Order::Status);
    if (!Define::DEBUG_MODE() || order == Orders().end()) return;
    const auto index = static_cast<std::size_t>(order - Orders().begin());
    // Adds just what is missing: a goal of 10 with 4 counted passes 6, which lands on the goal and
    // takes the normal path to cleared.
    Advance(index, orderRows[index]->order_count - order->count);
    SaveWrapper::SetClass(ordersKey, orders);
    MissionManager::Instance().OnMissionCountChanged(tab);
}
