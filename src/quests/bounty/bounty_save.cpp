/*
 * Keeps the wanted list as one record under a single key, so each change reads the whole list,
 * alters that copy and writes it back. Entries are told apart by id alone, and the ids come from a
 * counter in the same save. The values kept per event have a key each, made of a fixed prefix and
 * the event's id.
 */
#include "quests/bounty/bounty_save.h"

#include <algorithm>

namespace {

constexpr std::string_view listKey = "USER_BOUNTY_DATA_SAVE_KEY";

// Changes the first entry with this id in place. An unknown id changes nothing, but the list is
// written back all the same.
template <class Change>
void ChangeEntry(int id, Change change) {
    std::vector<UserBountyData> list = BountySave::GetBountySaveDataList();
    if (const auto entry = std::ranges::find(list, id, &UserBountyData::id); entry != list.end()) change(*entry);
    BountySave::SetBountySaveDataList(std::move(list));
}

} // namespace

std::vector<UserBountyData> BountySave::GetBountySaveDataList() {
    const auto saved = SaveWrapper::GetClass<UserBountyDataList>(listKey);
    // A save without a list yet reads as an empty one.
    return saved ? saved->list : std::vector<UserBountyData>();
}

void BountySave::SetBountySaveDataList(std::vector<UserBountyData> list) {
    SaveWrapper::SetClass(listKey, UserBountyDataList{std::move(list)});
}

// Overwrites whatever id came in. The data is passed by value, so the caller's own copy does not
// learn the new id.
void BountySave::AddNewData(UserBountyData userData) {
    userData.id = GetNewMaxId();
    std::vector<UserBountyData> list = GetBountySaveDataList();
    list.push_back(std::move(userData));
    SetBountySaveDataList(std::move(list));
}

void BountySave::RemoveUserDataFromSaveData(const UserBountyData& userData) {
    std::vector<UserBountyData> list = GetBountySaveDataList();
    std::erase_if(list, [&](const UserBountyData& entry) { return entry.id == userData.id; });
    SetBountySaveDataList(std::move(list));
}

void BountySave::UpdateUserData(const UserBountyData& userData) {
    ChangeEntry(userData.id, [&](UserBountyData& entry) { entry = userData; });
}

bool BountySave::IsExistUserData(const UserBountyData& userData) {
    return std::ranges::count(GetBountySaveDataList(), userData.id, &UserBountyData::id) > 0;
}

void BountySave::SetUserDataIsNewState(const UserBountyData& userData, bool isNew) {
    ChangeEntry(userData.id, [isNew](UserBountyData& entry) { entry.is_new = isNew; });
}

// Raises the counter before reading it, so a cleared counter never hands out 0, which as a
// battle's id means that no battle is under way.
int BountySave::GetNewMaxId() {
    SaveWrapper::IncrementInt(maxIdKey);
    return SaveWrapper::GetInt(maxIdKey);
}

// The list and the id counter have to be cleared together: the ids start over, and an entry left
// behind would share its id with a new one. The battle's id goes too, as it would point at an
// entry that is gone. Of the values kept per event, those of other events stay.
void BountySave::ResetBountyData(int id) {
    ClearBountySaveDataList();
    ClearMaxId();
    ClearCurrentBattleUserDataId();
    ClearCurrentRank();
    ClearCurrentTeamId(id);
    ClearCurrentScore(id);
    ClearLifeRecoverCount();
    ClearEnemyDefeatCount(id);
    ClearTeamScoreRewardGetScore(id);
    SetLastEnterDate(id);
    SetIsForceShowMenu(false);
}

std::string BountySave::GetCurrentTeamIdSaveKey(int id) {
    return "BOUNTY_TEAM_ID_SAVE_KEY" + std::to_string(id);
}

std::string BountySave::GetCurrentScoreSaveKey(int id) {
    return "BOUNTY_SCORE_SAVE_KEY" + std::to_string(id);
}

std::string BountySave::GetEnemyDefeatCountSaveKey(int id) {
    return "BOUNTY_ENEMY_DEFEAT_COUNT_SAVE_KEY" + std::to_string(id);
}

std::string BountySave::GetTeamScoreRewardGetScoreSaveKey(int id) {
    return "BOUNTY_TEAM_SCORE_REWARD_GET_SCORE_SAVE_KEY" + std::to_string(id);
}

std::string BountySave::GetLastEnterDateSaveKey(int id) {
    return "BOUNTY_LAST_ENTER_DATE_SAVE_KEY" + std::to_string(id);
}
