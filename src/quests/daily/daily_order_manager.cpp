/*
 * Deals a set of daily orders fitting the player's rank, counts progress on them, and pays the
 * reward of those that are cleared. An order moves from the active list to the cleared list and
 * then out of the save, and an active order that runs out is dropped. The lists live in the save,
 * one key per status, and other keys hold the last id, the date of the last deal and the rank
 * dealt up to. `TurnDay` must run before the lists are shown, since it is what removes old orders
 * and deals new ones.
 */
#include "quests/daily/daily_order_manager.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "app/analytics/analytics_manager.h"
#include "app/widgets/text_lines.h"
#include "battle/status/status_manager.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/disp_time_string.h"
#include "quests/mission/mission_manager.h"
#include "quests/mission/order_menu_container.h"

namespace {

using Order = UserDailyOrderData;

constexpr auto tab = MissionManager::TAB_TYPE::DAILY;
constexpr std::string_view maxIdKey = "DAILY_ORDER_MAX_ID_SAVE_KEY";
constexpr std::string_view lastDealKey = "LAST_ORDER_ADD_DATE_SAVE_KEY";
constexpr std::string_view dealtRankKey = "LAST_ADD_ORDER_MAX_RANK_SAVE_KEY";
// Set on the stored ticks and masked off again when they are read. It is the sign bit, so the
// saved number is negative: 5 ticks are written as -9223372036854775808 + 5 =
// -9223372036854775803.
constexpr std::int64_t localTimeBit = std::numeric_limits<std::int64_t>::min();
constexpr int highestNamedRank = 4;

std::string SaveKey(int status) {
    return "DAILY_ORDER_SAVE_DATA_SAVE_KEY" + std::to_string(status);
}

/// The save's own object.
std::shared_ptr<UserDailyOrderDataList> Load(int status) {
    // Editing the returned list changes the saved object in memory, so callers that only read take
    // a copy, and those that edit hand it to `SetClass` afterwards.
    auto saved = SaveWrapper::GetClass<UserDailyOrderDataList>(SaveKey(status));
    return saved ? saved : std::make_shared<UserDailyOrderDataList>();
}

// An order whose row has left the table gets a row with an `order_id` of 0, which is what callers
// test for.
const DailyOrderMaster& RowOf(const Order& order) {
    return DailyOrderMasterManager::Instance().Get(order.order_id);
}

/// The date on which the day of orders that holds this moment began.
DateTime OrderDay(DateTime moment) {
    // Moving the time back makes the date change at LIMIT_HOUR instead of midnight. If that hour
    // were 4, 03:00 on the 10th would belong to the 9th, and 05:00 to the 10th.
    return moment.AddHours(-DailyOrderManager::LIMIT_HOUR).Date();
}

int CurrentRank() {
    return StatusManager::Instance().GetStatus().dailyOrderRank;
}

/// Fresh orders for the ranks above `rankDealt`, up to the player's.
std::vector<Order> NewOrders(int rankDealt) {
    const std::string now = std::to_string(Clock::Instance().UtcNow().Ticks() | localTimeBit);
    std::vector<Order> orders;
    for (const DailyOrderMaster* row : DailyOrderMasterManager::Instance().GetActiveList()) {
        // The lower bound is exclusive and the upper one inclusive: with 2 dealt and a player at
        // rank 4, the rows of ranks 3 and 4 are taken.
        if (row->rank <= rankDealt || row->rank > CurrentRank()) continue;
        // The counter is never reset here, so the same row dealt on two days gets two ids. Moving
        // and paying an order rely on that id, not on `order_id`.
        SaveWrapper::IncrementInt(maxIdKey);
        orders.push_back({SaveWrapper::GetInt(maxIdKey), row->order_id, now, 0});
    }
    return orders;
}

// Replaces the whole active list, progress included. The lowest int as the rank already dealt lets
// in each rank up to the player's. The date of the deal is left to the caller.
void DealNewSet() {
    SaveWrapper::SetClass(SaveKey(DailyOrderManager::STATUS_ACTIVE),
                          UserDailyOrderDataList{NewOrders(std::numeric_limits<int>::min())});
    SaveWrapper::SetInt(dealtRankKey, CurrentRank());
}

void CheckAddNewDailyOrderData() {
    if (!DailyOrderManager::IsAddNewDailyOrder()) return;
    DealNewSet();
    // Without this date the next call would deal again and wipe the progress just made.
    SaveWrapper::SetDateNow(lastDealKey);
}

Widget& OrderRow(const Order& order, ORDER_STATUS status) {
    const DailyOrderMaster& row = RowOf(order);
    // Titles exist for ranks 1 to 4 only, so a rank of 0 or 5 is shown with the title of rank 1.
    const int rank = row.rank >= 1 && row.rank <= highestNamedRank ? row.rank : 1;
    const bool isActive = status == ORDER_STATUS::ACTIVE;
    return Make<OrderMenuContainer>(OrderView{
        .id = row.order_id,
        .title = Text(fmt::format("ORDER_RANK_{:02}", rank)) + Text(row.description_key, row.order_count),
        .count = order.count,
        .goal = row.order_count,
        .status = status,
        .rewardId = row.reward_resource_table_id,
        .note = isActive ? DispTimeString::GetRemainTimeDispStringFromLimitDate(DailyOrderManager::GetTimeLimit(order))
                         : "",
        .showsBar = isActive,
        .claim = [id = order.id] { DailyOrderManager::Instance().ExecOrderReward(id); },
    });
}

} // namespace

// Returns a copy, so a caller may loop over it while orders are moved out of the saved list.
std::vector<Order> DailyOrderManager::ActiveOrders() {
    return Load(STATUS_ACTIVE)->list;
}

std::vector<Order> DailyOrderManager::ClearedOrders() {
    std::vector<Order> cleared = Load(STATUS_CLEARED)->list;
    // Filters the copy only: a cleared order without a row stays in the save, but is neither shown
    // nor marked.
    std::erase_if(cleared, [](const Order& order) { return RowOf(order).order_id == 0; });
    return cleared;
}

DateTime DailyOrderManager::GetTimeLimit(const Order& order) {
    std::int64_t ticks = 0;
    // Text that cannot be parsed leaves the ticks at 0.
    std::from_chars(order.start_date.data(), order.start_date.data() + order.start_date.size(), ticks);
    const DateTime dealt = DateTime::FromTicks(ticks & ~localTimeBit) + Clock::Instance().UtcOffset();
    // The limit is the next LIMIT_HOUR after the deal. If that hour were 4, an order dealt at
    // 03:00 on the 10th would end at 04:00 the same day, and one dealt at 05:00 at 04:00 on the
    // 11th. The stored time is UTC, so the present offset decides the local day.
    return OrderDay(dealt).AddDays(1).AddHours(LIMIT_HOUR);
}

bool DailyOrderManager::IsAddNewDailyOrder() {
    // Tests for a different day, not a later one, so a clock set back to an earlier day also
    // brings a new deal.
    return OrderDay(SaveWrapper::GetDate(lastDealKey)) != OrderDay(Clock::Instance().Now());
}

void DailyOrderManager::MoveUserDataFromTo(const Order& order, int from, int to) {
    // Copied first, because `order` may refer into the very list that is about to be erased from.
    const Order moved = order;
    const auto source = Load(from);
    std::erase_if(source->list, [&](const Order& other) { return other.id == moved.id; });
    SaveWrapper::SetClass(SaveKey(from), source);
    // Only these two states have a list. A move to another one simply removes the order.
    if (to != STATUS_ACTIVE && to != STATUS_CLEARED) return;
    const auto target = Load(to);
    target->list.push_back(moved);
    SaveWrapper::SetClass(SaveKey(to), target);
}

/// Also drops an order whose row has left the table.
void DailyOrderManager::ResetOutDateData() {
    for (const Order& order : ActiveOrders()) {
        if (GetTimeLimit(order) <= Clock::Instance().Now() || RowOf(order).order_id == 0) {
            MoveUserDataFromTo(order, STATUS_ACTIVE, STATUS_NOT_ACTIVE);
        }
    }
}

void DailyOrderManager::TurnDay() {
    ResetOutDateData();
    CheckAddNewDailyOrderData();
}

void DailyOrderManager::AddCount(ORDER_TYPE orderType, int count, bool lazy) {
    if (hourCheck.HasTurned()) TurnDay();

    const auto active = Load(STATUS_ACTIVE);
    std::vector<Order> done;
    bool isCounted = false;
    for (Order& order : active->list) {
        const DailyOrderMaster& row = RowOf(order);
        if (row.order_id == 0 || row.order_type != orderType) continue;
        isCounted = true;
        // Added as doubles, which hold such sums exactly, and then limited: 2,147,483,000 + 1,000
        // gives 2,147,483,647 instead of overflowing.
        order.count = SaturateToInt(static_cast<double>(order.count) + count);
        // Copies are gathered and moved after the loop, since moving erases from the list being
        // walked.
        if (order.count >= row.order_count) done.push_back(order);
    }
    if (!isCounted) return;

    // A lazy save is allowed only while nothing was cleared; a finished order is written at once.
    SaveWrapper::SetClass(SaveKey(STATUS_ACTIVE), active, lazy && done.empty());
    for (const Order& order : done) {
        MoveUserDataFromTo(order, STATUS_ACTIVE, STATUS_CLEARED);
        AnalyticsManager::SendOrderClearEvent(AnalyticsManager::OrderKind::Daily, order.order_id);
        UpdateMenuButtonMark();
    }
    MissionManager::Instance().OnMissionCountChanged(tab);
}

void DailyOrderManager::ExecOrderReward(int id) {
    // A copy, so that `order` stays valid once the move has changed the saved list. An id that is
    // no longer there, as after a first tap, ends the call.
    const std::vector<Order> cleared = Load(STATUS_CLEARED)->list;
    const auto order = std::ranges::find(cleared, id, &Order::id);
    if (order == cleared.end()) return;
    // Struck off first, so that no second tap pays it again.
    MoveUserDataFromTo(*order, STATUS_CLEARED, STATUS_GOT_REWARD);
    ResourceTableMasterManager::Instance().ExecGetResource(RowOf(*order).reward_resource_table_id, true);
    TurnDay();
    UpdateMenuButtonMark();
    MissionManager::Instance().OnMissionCountChanged(tab);
}

void DailyOrderManager::AddNewRankDailyOrder() {
    const std::vector<Order> added = NewOrders(SaveWrapper::GetInt(dealtRankKey));
    // The rank dealt is not raised when no row was found, so a later call looks at the same ranks
    // again.
    if (added.empty()) return;
    const auto active = Load(STATUS_ACTIVE);
    // Appended, so the orders already under way keep their counts.
    active->list.insert(active->list.end(), added.begin(), added.end());
    SaveWrapper::SetClass(SaveKey(STATUS_ACTIVE), active);
    SaveWrapper::SetInt(dealtRankKey, CurrentRank());
}

std::vector<Widget*> DailyOrderManager::GetScrollMenuDispObjList() {
    TurnDay();
    std::vector<Widget*> rows{&ui::Note(Text("UI_DAILY_ORDER_DESC", LIMIT_HOUR))};
    for (const Order& order : ClearedOrders()) rows.push_back(&OrderRow(order, ORDER_STATUS::CLEARED));
    for (const Order& order : ActiveOrders()) rows.push_back(&OrderRow(order, ORDER_STATUS::ACTIVE));
    // A size of 1 means that only the note at the top is there.
    if (rows.size() == 1) rows.push_back(&ui::EmptyNote(Text("UI_DAILY_ORDER_ALL_DONE")));
    return rows;
}

void DailyOrderManager::UpdateMenuButtonMark() {
    MissionManager::Instance().SetButtonMarkDispFlag(tab, !ClearedOrders().empty());
}

void DailyOrderManager::DebugRefreshCurrentOrder() {
    // The date of the last deal is left alone, so the regular deal still comes with the next order
    // day.
    if (Define::DEBUG_MODE()) DealNewSet();
}
