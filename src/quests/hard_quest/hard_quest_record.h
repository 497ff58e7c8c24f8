#pragma once

#include <string>
#include <vector>

#include "foundation/save/save_wrapper.h"

/// The numbers that tune the hard quests, as the constant table gives them. Each starts at its usual value, which also
/// stands for a constant that the table lacks.
struct HardQuestTunables {
    static HardQuestTunables Read();

    int MAX_LIFE = 3;
    /// The crystals for the first stamina bought for a quest in a year; each purchase doubles it.
    int LIFE_RECOVER_CRYSTAL_COST_BASE = 10;
    /// A run's seconds, before any bonus. The table holds them as a whole number.
    float QUEST_SEC = 60;
};

/// What is saved of the hard quests: each one's progress in this year, and which have a ranking still to be settled.
class HardQuestRecord {
public:
    static constexpr int FLOOR_RESET_CRYSTAL_COST_BASE = 100;

    static std::string GetCurrentFloorSaveKey(int id) { return Key("HARD_QUEST_CURRENT_FLOOR_SAVE_KEY", id); }
    static std::string GetFloorResetCountSaveKey(int id) { return Key("HARD_QUEST_FLOOR_RESET_COUNT_SAVE_KEY", id); }
    static std::string GetLifeRecoverCountSaveKey(int id) { return Key("HARD_QUEST_LIFE_RECOVER_COUNT_SAVE_KEY", id); }
    static std::string GetLastEnterDateSaveKey(int id) { return Key("HARD_QUEST_LAST_ENTER_DATE_SAVE_KEY", id); }
    static std::string GetScoreRewardedFloorSaveKey(int id) { return Key("QUEST_CURRENT_FLOOR_KEY", id); }

    /// The floors cleared; a run starts on the next.
    static int GetCurrentFloor(int id) { return SaveWrapper::GetInt(GetCurrentFloorSaveKey(id)); }
    static void SetCurrentFloor(int id, int floor) { SaveWrapper::SetInt(GetCurrentFloorSaveKey(id), floor); }
    static void ResetCurrentFloor(int id) { SetCurrentFloor(id, 0); }

    static int GetFloorResetCount(int id) { return SaveWrapper::GetInt(GetFloorResetCountSaveKey(id)); }
    static void SetFloorResetCount(int id, int count) { SaveWrapper::SetInt(GetFloorResetCountSaveKey(id), count); }
    static void IncrementFloorResetCount(int id) { SaveWrapper::IncrementInt(GetFloorResetCountSaveKey(id)); }
    static void ResetFloorResetCount(int id) { SetFloorResetCount(id, 0); }
    static int GetCurrentFloorResetCost(int id);

    /// The stamina bought for that quest.
    static int GetLifeRecoverCount(int id) { return SaveWrapper::GetInt(GetLifeRecoverCountSaveKey(id)); }
    static void SetLifeRecoverCount(int id, int count) { SaveWrapper::SetInt(GetLifeRecoverCountSaveKey(id), count); }
    static void IncrementLifeRecoverCount(int id) { SaveWrapper::IncrementInt(GetLifeRecoverCountSaveKey(id)); }
    static void ResetLifeRecoverCount(int id) { SetLifeRecoverCount(id, 0); }
    static int GetLifeRecoverCost(int id);

    static DateTime GetLastEnterDate(int id) { return SaveWrapper::GetDate(GetLastEnterDateSaveKey(id), true); }
    static void SetLastEnterDate(int id) { SaveWrapper::SetDateNow(GetLastEnterDateSaveKey(id)); }

    /// Up to where score rewards have been paid. A floor reset leaves it, so none pays twice in a year.
    static int GetScoreRewardedFloor(int id) { return SaveWrapper::GetInt(GetScoreRewardedFloorSaveKey(id)); }
    static void SetScoreRewardedFloor(int id, int floor) {
        SaveWrapper::SetInt(GetScoreRewardedFloorSaveKey(id), floor);
    }
    static void ResetScoreRewardedFloor(int id) { SetScoreRewardedFloor(id, 0); }

    /// For when the quest comes round again in a new year.
    static void ResetQuestData(int id);

    /// The quests entered whose ranking is not settled yet, oldest first.
    static std::vector<int> GetLastEnterQuestIds();
    static void SetLastEnterQuestId(int id);
    static void ClearLastEnterQuestId(int id);

private:
    static std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }
};
