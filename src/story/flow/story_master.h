#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_table.h"
#include "story/script/story_data.h"

/// One line of a story. The content build makes these rows from content/stories.
struct StoryMaster {
    int story_id = 0;
    std::string label;
    std::string effect_prefab;
    int speaker_name_id = 0;
    std::vector<int> speaker_ids;
    std::string bg_sprite;
    std::string bgm;
    std::string body_ja;
    std::string body_en;
    std::string body_ko;
    std::string body_tc;
    std::string body_sc;
    RECORD_FIELDS(story_id, label, effect_prefab, speaker_name_id, speaker_ids, bg_sprite, bgm, body_ja, body_en,
                  body_ko, body_tc, body_sc)
};

// A table goes by the name of its row.
struct CharacterStoryMaster : StoryMaster {};
struct SpecialStoryMaster : StoryMaster {};

using StoryMasterTable = MasterTable<StoryMaster>;
using CharacterStoryMasterTable = MasterTable<CharacterStoryMaster>;
using SpecialStoryMasterTable = MasterTable<SpecialStoryMaster>;

/// The main, character and special stories, in the language of the moment. An unknown id has no lines.
class StoryMasterManager final {
public:
    static const StoryMasterManager& Instance();

    std::vector<StoryData> GetStoryData(int storyId) const;
    std::vector<StoryData> GetCharacterData(int storyId) const;
    std::vector<StoryData> GetSpecialData(int storyId) const;
    std::vector<int> GetSpecialStoryIdList() const;
    int GetFirstStoryId() const { return mainTable.All().empty() ? 0 : mainTable.All().front().story_id; }

    static StoryData ConvertStoryData(const StoryMaster& row);
    static const std::string& GetBodyByLang(const StoryMaster& row);

private:
    const StoryMasterTable mainTable;
    const CharacterStoryMasterTable characterTable;
    const SpecialStoryMasterTable specialTable;
};
