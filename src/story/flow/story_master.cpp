#include "story/flow/story_master.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "foundation/master/master_tables.h"
#include "foundation/master/string_master.h"

namespace {

template <class Row>
std::vector<StoryMaster> LoadTable() {
    std::vector<StoryMaster> rows;
    MasterTables::Instance().Load(TypeName<Row>(), ValueRef::Of(rows), UnevenLines::EndImport);
    return rows;
}

std::vector<StoryData> LinesOf(const std::vector<StoryMaster>& rows, int storyId) {
    std::vector<StoryData> lines;
    for (const StoryMaster& row : rows) {
        if (row.story_id == storyId) lines.push_back(StoryMasterManager::ConvertStoryData(row));
    }
    return lines;
}

} // namespace

StoryMasterManager::StoryMasterManager()
    : mainRows(LoadTable<StoryMaster>()),
      characterRows(LoadTable<CharacterStoryMaster>()),
      specialRows(LoadTable<SpecialStoryMaster>()) {}

const StoryMasterManager& StoryMasterManager::Instance() {
    return MasterTables::Instance().GetManager<StoryMasterManager>();
}

std::vector<StoryData> StoryMasterManager::GetStoryData(int storyId) const {
    return LinesOf(mainRows, storyId);
}

std::vector<StoryData> StoryMasterManager::GetCharacterData(int storyId) const {
    return LinesOf(characterRows, storyId);
}

std::vector<StoryData> StoryMasterManager::GetSpecialData(int storyId) const {
    return LinesOf(specialRows, storyId);
}

std::vector<int> StoryMasterManager::GetSpecialStoryIdList() const {
    std::vector<int> ids;
    for (const StoryMaster& row : specialRows) {
        if (std::ranges::find(ids, row.story_id) == ids.end()) ids.push_back(row.story_id);
    }
    return ids;
}

StoryData StoryMasterManager::ConvertStoryData(const StoryMaster& row) {
    return {.label = row.label,
            .effect_prefab = row.effect_prefab,
            .bg_sprite = row.bg_sprite,
            .speaker_ids = row.speaker_ids,
            .speaker_name_id = row.speaker_name_id,
            .bgm = row.bgm,
            .body = GetBodyByLang(row)};
}

const std::string& StoryMasterManager::GetBodyByLang(const StoryMaster& row) {
    const std::string lang = StringMasterManager::GetLangName();
    if (lang == "en") return row.body_en;
    if (lang == "ko") return row.body_ko;
    if (lang == "tc") return row.body_tc;
    return lang == "sc" ? row.body_sc : row.body_ja;
}
