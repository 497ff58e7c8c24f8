/*
 * Answers the questions the bounty hunt asks of its master tables: which events are open or ended
 * last, and which enemies, looks, texts, rewards and rank gains suit a group and rank. An event
 * row supplies the group ids that the other lookups filter by. List results point into the tables
 * instead of copying rows, so they hold good only while those tables stay loaded and unmoved.
 */
#include "quests/bounty/bounty_master.h"

#include <algorithm>

#include "app/reminders/dated_reminders.h"
#include "engine/core/clock.h"
#include "foundation/time/date_util.h"

namespace {

// Keeps the address of `fallback`, so pass a row that outlives the list and not a temporary.
template <class Row>
std::vector<const Row*> OrElse(std::vector<const Row*> rows, const Row& fallback) {
    if (rows.empty()) rows.push_back(&fallback);
    return rows;
}

/// Of the events that ended in the year which `read` puts dates into.
const BountyMaster* LastEnded(const std::vector<const BountyMaster*>& events, DateTime (*read)(std::string_view)) {
    const DateTime now = Clock::Instance().Now();
    const BountyMaster* last = nullptr;
    // The bound climbs from New Year to the latest end already past. With ends 03/10, 06/20 and
    // 12/01 on 15 July, 03/10 raises it, 06/20 raises it again, and 12/01 fails `end < now`,
    // leaving 06/20. On equal ends the earlier row stays.
    DateTime bound = read("01/01 00:00");
    for (const BountyMaster* event : events) {
        if (const DateTime end = read(event->date_to); bound < end && end < now) {
            last = event;
            bound = end;
        }
    }
    return last;
}

DatedReminders Reminders(std::string_view textKey) {
    return {.type = NotificationChannelData::NotificationType::NewsBounty,
            .textKey = textKey,
            .endWarning = 24h,
            .midnightToMorning = 0h};
}

} // namespace

// Looks at the dates alone; the lists below test `is_available` themselves.
bool BountyMaster::IsOpen() const {
    return DateUtil::IsAvailableBountyDate(*this);
}

std::vector<const BountyMaster*> BountyMasterManager::GetAvailableDateList() const {
    return Where([](const BountyMaster& event) { return event.is_available && event.IsOpen(); });
}

// Holds events still to come as well as those already over.
std::vector<const BountyMaster*> BountyMasterManager::GetNotAvailableDateList() const {
    return Where([](const BountyMaster& event) { return event.is_available && !event.IsOpen(); });
}

DateTime BountyMasterManager::GetEndDateTimeFromBountyId(int bountyId) const {
    const std::string& end = Get(bountyId).date_to;
    return end.empty() ? Clock::Instance().Now() : DateUtil::GetCurrentYearDateTime(end);
}

const BountyMaster& BountyMasterManager::GetLastBountyMaster() const {
    const std::vector<const BountyMaster*> closed = GetNotAvailableDateList();
    const BountyMaster* last =
        LastEnded(closed, [](std::string_view date) { return DateUtil::GetCurrentYearDateTime(date); });
    // Reached when nothing has ended yet this year. On 10 January an event ending 12/25 reads as a
    // future date above, but as last month here.
    if (!last) last = LastEnded(closed, DateUtil::GetLastYearDateTime);
    return last ? *last : Default();
}

std::vector<NotificationChannelData> BountyMasterManager::GetBountyEndNotifactionList() const {
    return Reminders("NOTIFICATION_BOUNTY_EVENT_END").BeforeEnds(GetAvailableDateList());
}

std::vector<NotificationChannelData> BountyMasterManager::GetBountyStartNotifactionList() const {
    return Reminders("NOTIFICATION_BOUNTY_EVENT_START").AtStarts(GetNotAvailableDateList());
}

// A group without rows gives 0, which is also the lowest rank.
int BountyRankMasterManager::GetMaxRank(int groupId) const {
    int highest = 0;
    for (const BountyRankMaster* row : Where(&BountyRankMaster::group_id, groupId))
        highest = std::max(highest, row->rank);
    return highest;
}

int BountyRankUpMasterManager::GetUpRank(int groupId, float battleSec) const {
    const auto applies = [=](const BountyRankUpMaster& row) {
        return row.group_id == groupId && battleSec <= static_cast<float>(row.battle_sec);
    };
    // The first fitting row wins, hence the ascending order of times. With limits of 10, 30 and 60
    // seconds, a win in 12.5 takes the 30 row; in descending order it would take the 60 one.
    return FindOrDefault(applies).up_rank;
}

std::vector<const BountyEnemyMaster*> BountyEnemyMasterManager::GetListFromRankAndPassedHour(int groupId, int rank,
                                                                                             int passedHour) const {
    // Hours 5 to 8 admit passed hours 5, 6 and 7. There is no upper rank, so kinds for low ranks
    // stay in the draw.
    const auto isAbout = [=](const BountyEnemyMaster& kind) {
        return kind.group_id == groupId && kind.rank_min <= rank &&
               (!kind.IsHourly() || (kind.hour_from <= passedHour && passedHour < kind.hour_to));
    };
    return OrElse(Where(isAbout), First());
}

std::vector<std::string> BountyEnemyMasterManager::GetHourEnemyNoticeKeyListFromRankAndPassedHour(
    int groupId, int rank, int passedHour) const {
    std::vector<std::string> keys;
    for (const BountyEnemyMaster* kind : GetListFromRankAndPassedHour(groupId, rank, passedHour)) {
        if (kind->IsHourly() && !kind->hour_message_key.empty()) keys.push_back(kind->hour_message_key);
    }
    return keys;
}

std::vector<const BountyEnemyAssetGroupMaster*> BountyEnemyAssetGroupMasterManager::GetListFromGroupId(
    int groupId) const {
    return OrElse(Where(&BountyEnemyAssetGroupMaster::group_id, groupId), First());
}

std::vector<const BountyTextGroupMaster*> BountyTextGroupMasterManager::GetListFromTypeAndGroupId(std::string_view type,
                                                                                                  int groupId) const {
    return OrElse(Where(&BountyTextGroupMaster::group_id, groupId, &BountyTextGroupMaster::text_type, type), First());
}

std::vector<const BountyRewardGroupMaster*> BountyRewardGroupMasterManager::GetListFromCategoryAndRank(
    int groupId, const std::vector<std::string>& categoryList, int rank) const {
    // No row stands in here, so the list can be empty. Ranks 0 to 10 admit 9 but not 10.
    return Where([&](const BountyRewardGroupMaster& row) {
        return row.group_id == groupId && std::ranges::count(categoryList, row.category) > 0 && row.rank_min <= rank &&
               rank < row.rank_max;
    });
}
