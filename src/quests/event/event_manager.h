#pragma once

#include <memory>
#include <vector>

#include "engine/scene/singleton_component.h"
#include "quests/event/event_master.h"
#include "quests/mission/hour_check.h"
#include "quests/mission/order_status.h"

class Widget;
struct LogArguments;

struct UserEventOrderData {
    ORDER_STATUS Status() const { return static_cast<ORDER_STATUS>(status); }
    void SetStatus(ORDER_STATUS value) { status = static_cast<int>(value); }

    int event_id = 0;
    int group_id = 0;
    int order_id = 0;
    int count = 0;
    /// An event that returns in a later year starts afresh.
    int year = 0;
    int status = 0;
    RECORD_FIELDS(event_id, group_id, order_id, count, year, status)
};

struct UserEventOrderDataList {
    std::vector<UserEventOrderData> list;
    RECORD_FIELDS(list)
};

/// Keeps up with the calendar of timed events. While one is on, its effects are in force and its orders are counted;
/// both go when it ends, claimed or not.
class EventManager final : public SingletonComponent<EventManager> {
public:
    using ORDER_TYPE = EventOrderType;

    /// As of the last look at the calendar, in table order.
    const EventList& GetCurrentEventMasterList() const { return currentEventMasterList; }
    /// Returns whether the list has changed.
    bool UpdateCurrentEventMasterList();

    const std::vector<UserEventOrderData>& Orders() const { return orders->list; }
    /// A lazy count is saved a few seconds later, with those that follow it.
    void AddOrderCount(ORDER_TYPE orderType, int count, const LogArguments& arguments, bool lazy = false);
    /// Pays that order if it is cleared.
    void OnRewardGetButtonClick(int eventId, int orderId);

    std::vector<Widget*> GetScrollMenuDispObjList();
    void UpdateMenuButtonMark();
    /// Announces each event once a year.
    void DispEventStartDialog();
    /// Completes the first unfinished order; does nothing outside the debug mode.
    void DebugEventClear();

private:
    void OnCreate() override;
    void OnStart() override { UpdateCurrentEventMasterList(); }
    void Update() override;
    void ReplaceEffects();
    void RebuildOrders();
    void Advance(std::size_t index, int count);

    EventList currentEventMasterList;
    std::shared_ptr<UserEventOrderDataList> orders = std::make_shared<UserEventOrderDataList>();
    /// The row of each order.
    std::vector<const EventOrderMaster*> orderRows;
    Seconds sinceCalendarCheck{};
    HourCheck hourCheck;
};
