#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton_component.h"
#include "quests/daily/daily_order_master.h"
#include "quests/mission/hour_check.h"

class Widget;

/// An order that was dealt.
struct UserDailyOrderData {
    /// Never used twice.
    int id = 0;
    int order_id = 0;
    /// When it was dealt: UTC ticks with the top bit set, in decimal.
    std::string start_date;
    int count = 0;
    RECORD_FIELDS(id, order_id, start_date, count)
};

struct UserDailyOrderDataList {
    std::vector<UserDailyOrderData> list;
    RECORD_FIELDS(list)
};

/// Deals a new set of orders every day at 04:00, counts them and pays them. An order that is not cleared by then is
/// dropped; a cleared one waits for as long as it takes. The orders live in the save alone.
class DailyOrderManager final : public SingletonComponent<DailyOrderManager> {
public:
    using ORDER_TYPE = DailyOrderType;

    static constexpr int LIMIT_HOUR = 4;

    /// The states of an order. Only the active and the cleared ones are kept, each state's in a list of its own.
    static constexpr int STATUS_ACTIVE = 0;
    static constexpr int STATUS_NOT_ACTIVE = 1;
    static constexpr int STATUS_CLEARED = 2;
    static constexpr int STATUS_GOT_REWARD = 3;

    /// A lazy count is saved a few seconds later, with those that follow it.
    void AddCount(ORDER_TYPE orderType, int count, bool lazy = false);
    /// Pays the cleared order of that `id`, if there is one.
    void ExecOrderReward(int id);
    /// Adds to today's set the orders of the ranks reached since it was dealt.
    void AddNewRankDailyOrder();

    static std::vector<UserDailyOrderData> ActiveOrders();
    static std::vector<UserDailyOrderData> ClearedOrders();
    static DateTime GetTimeLimit(const UserDailyOrderData& order);
    static bool IsAddNewDailyOrder();

    std::vector<Widget*> GetScrollMenuDispObjList();
    void UpdateMenuButtonMark();
    /// Deals today's set again; does nothing outside the debug mode.
    void DebugRefreshCurrentOrder();

private:
    void OnStart() override { UpdateMenuButtonMark(); }
    void TurnDay();
    /// Drops the orders whose day has passed.
    static void ResetOutDateData();
    /// Takes the order of that `id` out of one state's list and, unless the new state keeps nothing, into the other's.
    static void MoveUserDataFromTo(const UserDailyOrderData& order, int from, int to);

    HourCheck hourCheck;
};
