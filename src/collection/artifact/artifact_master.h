#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

struct ArtifactMaster {
    int artifact_id = 0;
    int sort_id = 0;
    int rarity = 0;
    int bg_sprite_id = 0;
    int frame_sprite_id = 0;
    int max_lv = 0;
    /// Never read: levels are priced in `ArtifactCostTableMaster`.
    int cost = 0;
    /// What it gives while equipped, and what it gives while merely owned.
    int effect_id = 0;
    int passive_effect_id = 0;
    /// God balls paid for a duplicate.
    int duplicate_reward = 0;
    int cost_table_id = 0;
    std::string dictionary_open_date;
    RECORD_FIELDS(artifact_id, sort_id, rarity, bg_sprite_id, frame_sprite_id, max_lv, cost, effect_id,
                  passive_effect_id, duplicate_reward, cost_table_id, dictionary_open_date)
};

using ArtifactMasterTable = MasterTable<ArtifactMaster>;

/// Every artifact of the game, owned or not.
class ArtifactMasterManager final : public MasterManager<ArtifactMasterManager, ArtifactMasterTable> {
public:
    /// The first row for an id that has none.
    const ArtifactMaster& Get(int artifactId) const { return FindOrFirst(&ArtifactMaster::artifact_id, artifactId); }
    const std::vector<ArtifactMaster>& GetAll() const { return All(); }
    /// Those that the collection book lists by now.
    std::vector<const ArtifactMaster*> GetDictionaryOpenList() const;
};

/// The step from one level to the next.
struct ArtifactCostTableMaster {
    int cost_table_id = 0;
    int lv = 0;
    int resource_table_id = 0;
    int success_per = 0;
    RECORD_FIELDS(cost_table_id, lv, resource_table_id, success_per)
};

using ArtifactCostTableMasterTable = MasterTable<ArtifactCostTableMaster>;

class ArtifactCostTableMasterManager final
    : public MasterManager<ArtifactCostTableMasterManager, ArtifactCostTableMasterTable> {
public:
    /// A step without a row is free, and has no chance of its own.
    const ArtifactCostTableMaster& Get(int costTableId, int lv) const {
        return FindOrDefault(&ArtifactCostTableMaster::cost_table_id, costTableId, &ArtifactCostTableMaster::lv, lv);
    }
};

/// The best stage at which decks grow to so many frames. The rows ascend.
struct ArtifactFrameOpenMaster {
    int frame_num = 0;
    int stage = 0;
    RECORD_FIELDS(frame_num, stage)
};

using ArtifactFrameOpenMasterTable = MasterTable<ArtifactFrameOpenMaster>;

class ArtifactFrameOpenMasterManager final
    : public MasterManager<ArtifactFrameOpenMasterManager, ArtifactFrameOpenMasterTable> {
public:
    int GetCurrentDeckOpenNum(int currentMaxStage) const;
    /// 0 when every frame is open.
    int GetNextDeckOpenStage(int currentMaxStage) const;
    int GetMaxFrameNum() const;

private:
    const ArtifactFrameOpenMaster* NextToOpen(int currentMaxStage) const;
};
