/*
 * Keeps the ids of the owned stamps as one integer list in the save, which is read afresh for each
 * check and written back whole when an id is added.
 */
#include "online/board/stamp_manager.h"

#include <algorithm>

#include "foundation/save/save_wrapper.h"

namespace {

constexpr std::string_view USER_STAMP_KEY = "USER_STAMP_KEY";

} // namespace

bool StampManager::HasStamp(int stampId) {
    return std::ranges::count(SaveWrapper::GetIntList(USER_STAMP_KEY), stampId) > 0;
}

void StampManager::AddStamp(int stampId) {
    // An id that is already there leaves the save untouched, so adding a stamp twice does not list
    // it twice.
    if (HasStamp(stampId)) return;
    std::vector<int> owned = SaveWrapper::GetIntList(USER_STAMP_KEY);
    owned.push_back(stampId);
    SaveWrapper::SetIntList(USER_STAMP_KEY, std::move(owned));
}

std::vector<const StampMaster*> StampManager::GetAvailableStamps() {
    // A stamp open to all passes without a look at the save; for the others `HasStamp` reads the
    // list again.
    return StampMasterManager::Instance().Where(
        [](const StampMaster& stamp) { return stamp.use_type == StampMaster::openToAll || HasStamp(stamp.stamp_id); });
}
