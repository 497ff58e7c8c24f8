/*
 * Keeps the list of quests whose ranking is still owed, and works out the prices and tunables of
 * the hard quests. Entries join the list through Append, which also takes in the single id of
 * older saves.
 */
#include "quests/hard_quest/hard_quest_record.h"

#include <algorithm>

#include "foundation/master/const_master.h"
#include "quests/stamina/stamina.h"

namespace {

constexpr const char* enteredListKey = "HARD_QUEST_LAST_ENTER_ID_LIST_SAVE_KEY";
/// Older saves held a single id.
constexpr const char* enteredIdKey = "HARD_QUEST_LAST_ENTER_ID_SAVE_KEY";

void Append(int id) {
    std::vector<int> ids = SaveWrapper::GetIntList(enteredListKey);
    // A quest entered again keeps its place: 3 added to 3, 5 changes nothing, while 7 gives 3, 5,
    // 7.
    if (std::ranges::count(ids, id) > 0) return;
    ids.push_back(id);
    SaveWrapper::SetIntList(enteredListKey, std::move(ids));
}

} // namespace

HardQuestTunables HardQuestTunables::Read() {
    HardQuestTunables tunables;
    // ReadInts fills whole numbers, so the seconds take a detour through an int that starts at the
    // default.
    int questSec = static_cast<int>(tunables.QUEST_SEC);
    ConstMasterManager::Instance().ReadInts(
        {{"HARD_QUEST_MAX_LIFE", &tunables.MAX_LIFE},
         {"HARD_QUEST_LIFE_RECOVER_CRYSTAL_COST_BASE", &tunables.LIFE_RECOVER_CRYSTAL_COST_BASE},
         {"HARD_QUEST_QUEST_SEC", &questSec}});
    tunables.QUEST_SEC = static_cast<float>(questSec);
    return tunables;
}

int HardQuestRecord::GetCurrentFloorResetCost(int id) {
    // Resets cost 100, 200, 400 and so on.
    return DoubledPrice(FLOOR_RESET_CRYSTAL_COST_BASE, GetFloorResetCount(id));
}

int HardQuestRecord::GetLifeRecoverCost(int id) {
    return DoubledPrice(HardQuestTunables::Read().LIFE_RECOVER_CRYSTAL_COST_BASE, GetLifeRecoverCount(id));
}

void HardQuestRecord::ResetQuestData(int id) {
    ResetCurrentFloor(id);
    ResetFloorResetCount(id);
    ResetLifeRecoverCount(id);
    // Stamps the present time, so the quest counts as entered this year. The list of unsettled
    // rankings is left alone.
    SetLastEnterDate(id);
    ResetScoreRewardedFloor(id);
}

std::vector<int> HardQuestRecord::GetLastEnterQuestIds() {
    if (const int olderId = SaveWrapper::GetInt(enteredIdKey); olderId != 0) {
        // Added before the old key is zeroed, so stopping in between loses nothing.
        Append(olderId);
        SaveWrapper::SetInt(enteredIdKey, 0);
    }
    return SaveWrapper::GetIntList(enteredListKey);
}

void HardQuestRecord::SetLastEnterQuestId(int id) {
    Append(id);
}

void HardQuestRecord::ClearLastEnterQuestId(int id) {
    // Reading through the getter moves an older id first, so it cannot return after the removal.
    std::vector<int> ids = GetLastEnterQuestIds();
    if (std::erase(ids, id) > 0) SaveWrapper::SetIntList(enteredListKey, std::move(ids));
}
