#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "quests/bounty/bounty_master.h"

/// A wanted enemy, as it was drawn and as far as it has been worn down.
struct UserBountyData {
    bool IsServant() const { return enemy_asset_type == BountyEnemyAssetGroupMaster::servantType; }

    int id = 0;
    int bounty_id = 0;
    int rank = 0;
    int enemy_id = 0;
    std::string enemy_asset_type;
    /// The servant, or the stage of the boss, that it looks like.
    int enemy_asset_type_arg = 0;
    std::string name_key;
    std::string crime_key;
    /// Both add up over the battles that were lost.
    float battle_sec = 0;
    BigInt damage;
    std::vector<ResourceData> reward_list;
    DateTime end_date;
    /// Until it has been announced.
    bool is_new = true;
    RECORD_FIELDS(id, bounty_id, rank, enemy_id, enemy_asset_type, enemy_asset_type_arg, name_key, crime_key,
                  battle_sec, damage, reward_list, end_date, is_new)
};

struct UserBountyDataList {
    std::vector<UserBountyData> list;
    RECORD_FIELDS(list)
};

/// All that the save holds about bounties. The wanted list, the rank and the refills belong to whichever event was
/// entered last; the rest is kept per event, so that one can be settled after the next has begun.
class BountySave {
public:
    static std::vector<UserBountyData> GetBountySaveDataList();
    static void SetBountySaveDataList(std::vector<UserBountyData> list);
    static void ClearBountySaveDataList() { SetBountySaveDataList({}); }
    /// Gives it the next id.
    static void AddNewData(UserBountyData userData);
    /// These go by the id.
    static void RemoveUserDataFromSaveData(const UserBountyData& userData);
    static void UpdateUserData(const UserBountyData& userData);
    static bool IsExistUserData(const UserBountyData& userData);
    static void SetUserDataIsNewState(const UserBountyData& userData, bool isNew);
    static int GetNewMaxId();
    static void ClearMaxId() { SaveWrapper::SetInt(maxIdKey, 0); }

    static bool IsDuringBountyBattle() { return GetCurrentBattleUserDataId() != 0; }
    static int GetCurrentBattleUserDataId() { return SaveWrapper::GetInt(battleKey); }
    static void SetCurrentBattleUserDataId(int id) { SaveWrapper::SetInt(battleKey, id); }
    static void ClearCurrentBattleUserDataId() { SetCurrentBattleUserDataId(0); }

    static int GetCurrentRank() { return SaveWrapper::GetInt(rankKey); }
    static void SetCurrentRank(int rank) { SaveWrapper::SetInt(rankKey, rank); }
    static void ClearCurrentRank() { SetCurrentRank(0); }

    static int GetLifeRecoverCount() { return SaveWrapper::GetInt(refillsKey); }
    static void SetLifeRecoverCount(int count) { SaveWrapper::SetInt(refillsKey, count); }
    static void IncrementLifeRecoverCount() { SaveWrapper::IncrementInt(refillsKey); }
    static void ClearLifeRecoverCount() { SetLifeRecoverCount(0); }

    /// 0 once that event's result is settled.
    static int GetLastEnterBountyId() { return SaveWrapper::GetInt(lastEnteredKey); }
    static void SetLastEnterBountyId(int bountyId) { SaveWrapper::SetInt(lastEnteredKey, bountyId); }
    static void ClearLastEnterBountyId() { SetLastEnterBountyId(0); }

    /// The next battle scene opens the menu by itself.
    static bool GetIsForceShowMenu() { return SaveWrapper::GetBool(forceShowKey); }
    static void SetIsForceShowMenu(bool value) { SaveWrapper::SetBool(forceShowKey, value); }

    // Each of the rest takes an event's id.

    static int GetCurrentTeamId(int id) { return SaveWrapper::GetInt(GetCurrentTeamIdSaveKey(id)); }
    static void SetCurrentTeamId(int id, int teamId) { SaveWrapper::SetInt(GetCurrentTeamIdSaveKey(id), teamId); }
    static void ClearCurrentTeamId(int id) { SetCurrentTeamId(id, 0); }

    static int GetCurrentScore(int id) { return SaveWrapper::GetInt(GetCurrentScoreSaveKey(id)); }
    static void AddCurrentScore(int id, int score) { SaveWrapper::AttachInt(GetCurrentScoreSaveKey(id), score); }
    static void ClearCurrentScore(int id) { SaveWrapper::SetInt(GetCurrentScoreSaveKey(id), 0); }

    static int GetEnemyDefeatCount(int id) { return SaveWrapper::GetInt(GetEnemyDefeatCountSaveKey(id)); }
    static void IncrementEnemyDefeatCount(int id) { SaveWrapper::IncrementInt(GetEnemyDefeatCountSaveKey(id)); }
    static void ClearEnemyDefeatCount(int id) { SaveWrapper::DeleteKey(GetEnemyDefeatCountSaveKey(id)); }

    /// The highest team score whose reward has been paid.
    static int GetTeamScoreRewardGetScore(int id) { return SaveWrapper::GetInt(GetTeamScoreRewardGetScoreSaveKey(id)); }
    static void SetTeamScoreRewardGetScore(int id, int score) {
        SaveWrapper::SetInt(GetTeamScoreRewardGetScoreSaveKey(id), score);
    }
    static void ClearTeamScoreRewardGetScore(int id) { SaveWrapper::DeleteKey(GetTeamScoreRewardGetScoreSaveKey(id)); }

    static DateTime GetLastEnterDate(int id) { return SaveWrapper::GetDate(GetLastEnterDateSaveKey(id), true); }
    static void SetLastEnterDate(int id) { SaveWrapper::SetDateNow(GetLastEnterDateSaveKey(id)); }

    /// Starts that event afresh. The id of the one entered last stays, as its result may be due.
    static void ResetBountyData(int id);

    static std::string GetCurrentTeamIdSaveKey(int id);
    static std::string GetCurrentScoreSaveKey(int id);
    static std::string GetEnemyDefeatCountSaveKey(int id);
    static std::string GetTeamScoreRewardGetScoreSaveKey(int id);
    static std::string GetLastEnterDateSaveKey(int id);

private:
    static constexpr std::string_view maxIdKey = "BOUNTY_MAX_ID_SAVE_KEY";
    static constexpr std::string_view battleKey = "CURRENT_BOUNTY_BATTLE_USER_DATA_ID_SAVE_KEY";
    static constexpr std::string_view rankKey = "BOUNTY_RANK_SAVE_KEY";
    static constexpr std::string_view refillsKey = "BOUNTY_LIFE_RECOVER_COUNT_SAVE_KEY";
    static constexpr std::string_view lastEnteredKey = "LAST_ENTER_BOUNTY_ID_SAVE_KEY";
    static constexpr std::string_view forceShowKey = "IS_FORCE_SHOW_BOUNTY_MENU";
};
