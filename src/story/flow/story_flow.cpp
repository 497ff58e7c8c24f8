/*
 * Decides which story is due, sends the player to the story scene and leads them out again at the
 * end. A due story travels as an id in the save: PlayDueStory picks it, ExecPlayStory stores it,
 * and OnStoryEnd clears it and flags the story as seen. A story on demand travels in memory as
 * lines, with the scene to return to kept on SceneManager. The kind selects between the two paths,
 * so it has to be set before the story scene loads.
 */
#include "story/flow/story_flow.h"

#include <algorithm>

#include "app/covers/fade_cover_canvas.h"
#include "battle/dungeon/dungeon_master.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_master.h"

namespace {

using Progress = GlobalSaveDataManager;

constexpr const char* storyScene = "story";

// Drops the rows of the current dungeon's group whose story is already flagged. What remains keeps
// the table's order, on which both callers rely, and points into the master table instead of
// holding copies.
std::vector<const StoryConditionMaster*> UnseenConditions(std::string_view type) {
    const int group = DungeonMasterManager::Instance().Get(Progress::GetCurrentDungeonId()).story_condition_group_id;
    auto rows = StoryConditionMasterManager::Instance().GetListFromTypeAndGroupId(type, group);
    std::erase_if(rows, [](const StoryConditionMaster* row) { return StoryFlow::IsStoryDone(row->story_id); });
    return rows;
}

std::string_view ConditionTypeOf(SceneManager::FROM_TYPE fromType) {
    using enum SceneManager::FROM_TYPE;
    switch (fromType) {
    case STAGE: return StoryConditionMaster::afterBoss;
    case PRESTAGE: return StoryConditionMaster::afterRebirth;
    case TITLE: return "TITLE";
    case STORY_MAKER: return "STORY_MAKER";
    case STORY_REPLAY: return "STORY_REPLAY";
    case START_SCENE: return "START_SCENE";
    }
    return {};
}

// With condition_arg 10, a "STAGE" row is met from current stage 10 on, while a "PRESTAGE" row
// compares the 10 with the maximum stage. Rows of other types have no stage to wait for and count
// as met.
bool IsMet(const StoryConditionMaster& row) {
    if (row.condition_type == StoryConditionMaster::afterBoss) return Progress::GetCurrentStage() >= row.condition_arg;
    return row.condition_type != StoryConditionMaster::afterRebirth || Progress::GetMaxStage() >= row.condition_arg;
}

/// A line of a stranger's can hold no tag and no markup, and name nothing but an asset.
void MakeHarmless(StoryData& line) {
    // The order matters: the player's own brackets are widened before the wait tags go in. "[a]。"
    // becomes "［a］。[wait=0.5]"; the other way round, the added tags would be widened too.
    constexpr std::pair<std::string_view, std::string_view> replacements[] = {
        {"[", "［"}, {"]", "］"}, {"<", "＜"}, {">", "＞"}, {"、", "、[wait=0.5]"}, {"。", "。[wait=0.5]"}};
    for (const auto& [from, to] : replacements) line.body = text::Replace(line.body, from, to);

    for (std::string* name : {&line.effect_prefab, &line.bg_sprite, &line.bgm}) {
        if (name->find_first_of("/\\") != std::string::npos || text::Contains(*name, "..")) *name = "unknown";
    }
}

} // namespace

StoryFlow& StoryFlow::Instance() {
    return Shared<StoryFlow>();
}

int StoryFlow::GetPlayingStoryId() {
    return SaveWrapper::GetInt(PLAYING_STORY_ID_SAVE_KEY, 0);
}

void StoryFlow::SetPlayingStoryId(int storyId) {
    SaveWrapper::SetInt(PLAYING_STORY_ID_SAVE_KEY, storyId);
}

bool StoryFlow::IsStoryDone(int storyId) {
    return Progress::GetStoryFlag(storyId);
}

// Takes the first unseen row that is met, so stories due together play one by one. At stage 10,
// with stories 1 and 2 waiting for stages 5 and 10, it gives 1, then 2 once 1 is flagged.
int StoryFlow::GetPlayableStoryId(FROM_TYPE fromType) {
    for (const StoryConditionMaster* row : UnseenConditions(ConditionTypeOf(fromType))) {
        if (IsMet(*row)) return row->story_id;
    }
    return 0;
}

int StoryFlow::GetNextStoryPlayStage() {
    for (const StoryConditionMaster* row : UnseenConditions(StoryConditionMaster::afterBoss)) {
        // Rows for stages already passed are skipped: at stage 12, rows for 10, 20 and 30 give 20.
        // The first match wins, so it is the nearest stage as long as the rows rise.
        if (row->condition_arg >= Progress::GetCurrentStage()) return row->condition_arg;
    }
    return 0;
}

bool StoryFlow::PlayDueStory(FROM_TYPE fromType) {
    const int storyId = GetPlayingStoryId() != 0 ? GetPlayingStoryId() : GetPlayableStoryId(fromType);
    if (storyId <= 0) return false;
    // A debug run left half-way would otherwise keep OnStoryEnd from flagging this story as seen.
    isStoryDebugMode = false;
    ExecPlayStory(storyId);
    return true;
}

void StoryFlow::ExecPlayStory(int storyId) {
    kind = Kind::Due; // another change of scene may have cut in before a story that was asked for could begin
    SetPlayingStoryId(storyId);
    SceneManager::LoadScene(storyScene);
}

void StoryFlow::DebugPlayStory(int storyId) {
    isStoryDebugMode = true;
    ExecPlayStory(storyId);
}

void StoryFlow::ForcePlayOriginalStory(std::vector<StoryData> lines, std::string backSceneName) {
    std::ranges::for_each(lines, MakeHarmless);
    // The editor offers no backgrounds, so such a story is read out in the library.
    if (!lines.empty() && lines.front().bg_sprite.empty()) lines.front().bg_sprite = "story_bg_library";
    PlayOnDemand(Kind::Original, std::move(lines), std::move(backSceneName));
}

void StoryFlow::ForcePlayReplayStory(int storyId, std::string backSceneName) {
    PlayOnDemand(Kind::Replay, StoryMasterManager::Instance().GetStoryData(storyId), std::move(backSceneName));
}

void StoryFlow::ForcePlayCharacterStory(int storyId, std::string backSceneName, Seconds delay) {
    PlayOnDemand(Kind::Character, StoryMasterManager::Instance().GetCharacterData(storyId), std::move(backSceneName),
                 delay);
}

void StoryFlow::PlaySpecialStory(int storyId, std::string backSceneName, Seconds delay) {
    PlayOnDemand(Kind::Special, StoryMasterManager::Instance().GetSpecialData(storyId), std::move(backSceneName),
                 delay);
}

void StoryFlow::PlayOnDemand(Kind storyKind, std::vector<StoryData> lines, std::string backSceneName, Seconds delay) {
    kind = storyKind;
    onDemandLines = std::move(lines);
    SceneManager::Instance().tempBackSceneName = std::move(backSceneName);
    if (delay <= 0s) return SceneManager::LoadScene(storyScene);

    // The scene loads once the cover has faded in, and real time keeps a paused game from holding
    // that up.
    Tween(Spawn<FadeCoverCanvas>()).FadeTo(1, delay).InRealTime().Call([] { SceneManager::LoadScene(storyScene); });
}

std::vector<StoryData> StoryFlow::GetPlayingStoryData() const {
    return kind == Kind::Due ? StoryMasterManager::Instance().GetStoryData(GetPlayingStoryId()) : onDemandLines;
}

std::string StoryFlow::GetPlayingStoryFromType() {
    return StoryConditionMasterManager::Instance().Get(GetPlayingStoryId()).condition_type;
}

void StoryFlow::OnStoryEnd() {
    SceneManager& router = SceneManager::Instance();
    // Resets the kind while testing the old one, so the next story counts as due unless asked for
    // on demand.
    if (std::exchange(kind, Kind::Due) != Kind::Due) {
        onDemandLines.clear();
        return router.tempBackSceneName.empty() ? ForceSceneChangeToDefault()
                                                : SceneManager::LoadScene(router.tempBackSceneName);
    }

    // This id and the type below both come from the save, so they are read before it is cleared.
    const int storyId = GetPlayingStoryId();
    const bool followedRebirth = GetPlayingStoryFromType() == StoryConditionMaster::afterRebirth;
    ClearPlayingStoryId();
    if (isStoryDebugMode) return DebugPlayStoryAfter(storyId);
    if (storyId > 0) Progress::SetStoryFlag(storyId, true);
    followedRebirth ? ForceSceneChangeToDefault() : router.ExecSecneChange(FROM_TYPE::STAGE);
}

// Moves on by table row, whatever the group or condition: with ids 1, 2 and 5, story 2 leads to 5.
// The last row, or an id without a row, ends debug mode.
void StoryFlow::DebugPlayStoryAfter(int storyId) {
    const std::vector<StoryConditionMaster>& rows = StoryConditionMasterManager::Instance().GetAll();
    auto row = std::ranges::find(rows, storyId, &StoryConditionMaster::story_id);
    if (row != rows.end() && ++row != rows.end()) return ExecPlayStory(row->story_id);
    isStoryDebugMode = false;
    ForceSceneChangeToDefault();
}

void StoryFlow::ForceSceneChangeToDefault() {
    SceneManager::Instance().tempBackSceneName.clear();
    SceneManager::LoadScene(SceneManager::DEFAULT_SCENE_NAME);
}
