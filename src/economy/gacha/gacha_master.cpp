/*
 * Decides which gachas are on offer and counts the draws of those with a limit. The lists filter
 * the master rows by type, date and, for the available ones, that count; the end and start
 * reminders are built from the same lists. The counts live in the save as pairs of id and count.
 * Each use loads the list afresh, and AddLimitCount writes it back for the next query to see.
 */
#include "economy/gacha/gacha_master.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/reminders/dated_reminders.h"
#include "foundation/device/kt_log.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/date_util.h"

namespace {

constexpr const char* limitListKey = "GACHA_LIMIT_LIST_SAVE_KEY";
constexpr auto reminderType = NotificationChannelData::NotificationType::NewsGacha;

struct GachaLimit {
    int gachaId = 0;
    int count = 0;
    RECORD_FIELDS(gachaId, count)
};

/// The save holds the only copy, so a new account inherits nothing.
std::shared_ptr<std::vector<GachaLimit>> LimitList() {
    const auto saved = SaveWrapper::GetClass<std::vector<GachaLimit>>(limitListKey);
    return saved ? saved : std::make_shared<std::vector<GachaLimit>>();
}

std::optional<int> DrawsMade(int gachaId) {
    const auto gachaLimitList = LimitList();
    const auto found = std::ranges::find(*gachaLimitList, gachaId, &GachaLimit::gachaId);
    return found == gachaLimitList->end() ? std::nullopt : std::optional(found->count);
}

// Null both for an unknown id, which is logged, and for a gacha without a limit, so callers treat
// the two alike.
const GachaLimitMaster* LimitOf(int gachaId) {
    const GachaMaster* gacha = GachaMasterManager::Instance().Find(&GachaMaster::gacha_id, gachaId);
    if (!gacha) KTLog::Error(fmt::format("不正なgachaId:{}", gachaId));
    return gacha ? GachaLimitMasterManager::Instance().Get(gacha->limit_id) : nullptr;
}

bool IsUsedUp(const GachaMaster& gacha) {
    const GachaLimitMaster* limit = GachaLimitMasterManager::Instance().Get(gacha.limit_id);
    // An empty optional compares below every int, so a gacha with no entry yet is not used up.
    // With a limit of 3, counts of 1 and 2 leave it on offer and 3 takes it off.
    return limit && DrawsMade(gacha.gacha_id) >= limit->limit_count;
}

} // namespace

GachaList GachaMasterManager::GetAvailableList(std::string_view type) const {
    return Where([&](const GachaMaster& gacha) {
        return gacha.gacha_type == type && DateUtil::IsAvailableGachaDate(gacha) && !IsUsedUp(gacha);
    });
}

GachaList GachaMasterManager::GetNotAvailableList(std::string_view type) const {
    // An open gacha that is used up appears in neither list.
    return Where(
        [&](const GachaMaster& gacha) { return gacha.gacha_type == type && !DateUtil::IsAvailableGachaDate(gacha); });
}

void GachaMasterManager::AddLimitCount(int gachaId) const {
    if (!LimitOf(gachaId)) return;
    const auto gachaLimitList = LimitList();
    const auto found = std::ranges::find(*gachaLimitList, gachaId, &GachaLimit::gachaId);
    GachaLimit& limit =
        found == gachaLimitList->end() ? gachaLimitList->emplace_back(GachaLimit{.gachaId = gachaId}) : *found;
    ++limit.count;
    // The list may be a new one that the save has not seen, so the count lasts only if it is
    // stored here.
    SaveWrapper::SetClass(limitListKey, gachaLimitList);
}

int GachaMasterManager::GetRemainCount(int gachaId) const {
    const GachaLimitMaster* limit = LimitOf(gachaId);
    return limit ? limit->limit_count - DrawsMade(gachaId).value_or(0) : 0;
}

std::vector<NotificationChannelData> GachaMasterManager::GetGachaEndNotifactionList() const {
    return DatedReminders{reminderType, "NOTIFICATION_GACHA_END"}.BeforeEnds(GetAvailableList("normal"));
}

std::vector<NotificationChannelData> GachaMasterManager::GetGachaStartNotifactionList() const {
    return DatedReminders{reminderType, "NOTIFICATION_GACHA_START"}.AtStarts(GetNotAvailableList("normal"));
}
