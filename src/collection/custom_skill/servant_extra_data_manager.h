#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/record.h"

struct ServantExtraData {
    /// 0 for an empty slot.
    int SkillIn(int slotId) const;

    /// From slot id to effect id.
    std::map<int, int> customSkillIds;
    RECORD_FIELDS(customSkillIds)
};

/// The custom skills of every servant, as they are saved. A save that lacks the record gets it from `MagusExtraData`.
class ServantExtraDataManager final {
public:
    static constexpr const char* KEY = "SERVANT_EXTRA_DATA_KEY";

    ServantExtraDataManager();
    static ServantExtraDataManager& Instance();
    /// The next use loads it again.
    static void Destroy();

    /// A servant that has no entry gets an empty one.
    ServantExtraData& GetExtraData(int servantId) { return saved->data[servantId]; }
    /// Neither of these saves.
    void SetCustomSkill(int servantId, int customSkillId, int effectId);
    void IncrementCustomSkillCount() { ++saved->customSkillUpdateCount; }
    void Save() const;

    /// How many draws were ever made.
    int CustomSkillUpdateCount() const { return saved->customSkillUpdateCount; }
    /// The servants that hold any skill, for the ranking profile.
    std::string ToJson() const;

private:
    struct Saved {
        std::map<int, ServantExtraData> data;
        int customSkillUpdateCount = 0;
        RECORD_FIELDS(data, customSkillUpdateCount)
    };

    std::shared_ptr<Saved> saved;
};

struct MagusData {
    int custumSkillId1 = 0;
    RECORD_FIELDS(custumSkillId1)
};

/// The record from when a servant had a single slot. It is only ever read.
struct MagusExtraData {
    static constexpr const char* KEY = "EXTRA_MGD";

    std::map<int, MagusData> data;
    int updateCount = 0;
    RECORD_FIELDS(data, updateCount)
};
