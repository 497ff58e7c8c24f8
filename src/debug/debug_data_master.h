#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// One value of a data set: a named save state for developers. See docs/debug.md.
struct DebugDataMaster {
    /// Only a set's first row carries it.
    std::string set_name;
    std::string type;
    /// The `PlayDataManager::LOG_TYPE` of "play_data", or the pop-up of "dialog_seen".
    std::string sub_type;
    /// A servant, an artifact or a material.
    int id = 0;
    /// An integer, which for a wallet may be of any size.
    std::string value;
    RECORD_FIELDS(set_name, type, sub_type, id, value)
};

using DebugDataMasterTable = MasterTable<DebugDataMaster>;

class DebugDataMasterManager final : public MasterManager<DebugDataMasterManager, DebugDataMasterTable> {
public:
    const std::vector<DebugDataMaster>& GetAll() const { return All(); }
    std::vector<std::string> GetSetNameList() const;
    /// Only the first block of rows under that name.
    std::vector<const DebugDataMaster*> Get(std::string_view setName) const;

    /// Replaces the whole save with the set. A name without rows changes nothing.
    void RestoreData(std::string_view setName) const;
};
