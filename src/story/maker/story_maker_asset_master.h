#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "foundation/master/master_manager.h"

/// An entry of one of the editor's drop-downs.
struct StoryMakerAssetMaster {
    /// "chara" or "bgm".
    std::string type;
    std::string name_key;
    /// Of music: its name, "stop" for silence, or nothing to carry on from the page before.
    std::string master_value;
    std::string sp_value;
    bool is_available = false;
    RECORD_FIELDS(type, name_key, master_value, sp_value, is_available)
};

using StoryMakerAssetMasterTable = MasterTable<StoryMakerAssetMaster>;

/// What the story maker offers. A new page has the first music, and a new story the third.
class StoryMakerAssetMasterManager final
    : public MasterManager<StoryMakerAssetMasterManager, StoryMakerAssetMasterTable> {
public:
    std::vector<const StoryMakerAssetMaster*> GetListFromType(std::string_view type) const {
        return Where(&StoryMakerAssetMaster::type, type, &StoryMakerAssetMaster::is_available, true);
    }
    const StoryMakerAssetMaster& GetFromMasterValue(std::string_view value) const {
        return FindOrDefault(&StoryMakerAssetMaster::master_value, value);
    }
    const std::vector<StoryMakerAssetMaster>& GetAll() const { return All(); }
};
