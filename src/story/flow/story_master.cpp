/*
 * Turns master table rows into the lines that the story scene plays. The three getters share one
 * scan over different tables. The text is chosen by the language in force at the time of the call,
 * so lines fetched earlier keep theirs.
 */
#include "story/flow/story_master.h"

#include <algorithm>

#include "foundation/master/master_tables.h"
#include "foundation/master/string_master.h"

namespace {

// A template because the tables have different row types. Those are StoryMaster or derived from
// it, so the loop reads them through the base.
template <class Table>
std::vector<StoryData> LinesOf(const Table& table, int storyId) {
    std::vector<StoryData> lines;
    for (const StoryMaster& row : table.All()) {
        if (row.story_id == storyId) lines.push_back(StoryMasterManager::ConvertStoryData(row));
    }
    return lines;
}

} // namespace

const StoryMasterManager& StoryMasterManager::Instance() {
    return MasterTables::Instance().GetManager<StoryMasterManager>();
}

std::vector<StoryData> StoryMasterManager::GetStoryData(int storyId) const {
    return LinesOf(mainTable, storyId);
}

std::vector<StoryData> StoryMasterManager::GetCharacterData(int storyId) const {
    return LinesOf(characterTable, storyId);
}

std::vector<StoryData> StoryMasterManager::GetSpecialData(int storyId) const {
    return LinesOf(specialTable, storyId);
}

std::vector<int> StoryMasterManager::GetSpecialStoryIdList() const {
    std::vector<int> ids;
    for (const StoryMaster& row : specialTable.All()) {
        // Keeps the order of first appearance and drops repeats: rows with ids 3, 3, 1 and 3 give
        // 3, 1.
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

// Japanese is also the fallback for a language name not listed here. The result refers into the
// row, so the row must outlive it.
const std::string& StoryMasterManager::GetBodyByLang(const StoryMaster& row) {
    const std::string lang = StringMasterManager::GetLangName();
    if (lang == "en") return row.body_en;
    if (lang == "ko") return row.body_ko;
    if (lang == "tc") return row.body_tc;
    return lang == "sc" ? row.body_sc : row.body_ja;
}
