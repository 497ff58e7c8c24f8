/*
 * Reads and writes the story maker's data on the device through SaveWrapper, with a separate key
 * for each kind of data and no state of its own. Lists are changed by loading a copy, editing it
 * and saving the whole list back, so an edit that is not saved is lost.
 */
#include "story/maker/story_maker_save.h"

#include <algorithm>

#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"
#include "story/maker/story_maker_asset_master.h"

namespace {

// Saved data is found by these exact strings, so changing one would leave what players have
// already saved out of reach.
constexpr std::string_view draftKey = "USER_STORY_DATA_SAVE_KEY";
constexpr std::string_view lastPostKey = "LAST_SEND_USER_STORY_DATA_SAVE_KEY";
constexpr std::string_view postCountKey = "USER_STORY_POST_COUNT_SAVE_KEY";
constexpr std::string_view likedIdsKey = "STORY_MAKER_LIKED_ID_LIST_SAVE_KEY";
constexpr std::string_view reportedIdsKey = "STORY_MAKER_REPORTED_ID_LIST_SAVE_KEY";
constexpr std::string_view likedStoriesKey = "STORY_MAKER_LIKED_DATA_LIST_SAVE_KEY";

// Counted from 0, so this is the third music row.
constexpr std::size_t openingMusicRow = 2;

template <class T>
T CopyOf(std::string_view key) {
    const std::shared_ptr<T> saved = SaveWrapper::GetClass<T>(key);
    // A key with nothing saved gives a default object, so callers need no null check. Otherwise
    // the result is a copy, apart from the saved object.
    return saved ? *saved : T();
}

bool HasId(std::string_view key, int id) {
    return std::ranges::count(SaveWrapper::GetIntList(key), id) > 0;
}

void AddId(std::string_view key, int id) {
    std::vector<int> ids = SaveWrapper::GetIntList(key);
    // The id is added without a check for duplicates; HasId gives the same answer for one entry as
    // for several.
    ids.push_back(id);
    SaveWrapper::SetIntList(key, std::move(ids));
}

} // namespace

UserStoryData StoryMakerSave::LoadEditingData() {
    UserStoryData draft = CopyOf<UserStoryData>(draftKey);
    if (draft.list.empty()) {
        const auto music = StoryMakerAssetMasterManager::Instance().GetListFromType("bgm");
        // With two music rows or fewer the page starts with an empty name. The new page is not
        // saved here, only returned.
        draft.list.push_back({.bgm = music.size() > openingMusicRow ? music[openingMusicRow]->master_value : ""});
    }
    return draft;
}

void StoryMakerSave::SaveEditingData(const UserStoryData& draft) {
    SaveWrapper::SetClass(draftKey, draft);
}

void StoryMakerSave::ClearEditingData() {
    SaveWrapper::DeleteKey(draftKey);
}

DateTime StoryMakerSave::GetLastPostDate() {
    return SaveWrapper::GetDate(lastPostKey);
}

void StoryMakerSave::DebugResetIntervalDate() {
    // Outside debug mode the call does nothing.
    if (Define::DEBUG_MODE()) SaveWrapper::ResetDate(lastPostKey);
}

void StoryMakerSave::SetLastPostDateNow() {
    SaveWrapper::SetDateNow(lastPostKey);
}

int StoryMakerSave::GetUserStoryPostCount() {
    return SaveWrapper::GetInt(postCountKey);
}

void StoryMakerSave::IncrementUserStoryPostCount() {
    SaveWrapper::IncrementInt(postCountKey);
}

bool StoryMakerSave::IsAlreadyLiked(int id) {
    return HasId(likedIdsKey, id);
}

bool StoryMakerSave::IsAlreadyReported(int id) {
    return HasId(reportedIdsKey, id);
}

void StoryMakerSave::AddLikedList(int id) {
    AddId(likedIdsKey, id);
}

void StoryMakerSave::AddReportedList(int id) {
    AddId(reportedIdsKey, id);
}

UserStoryDataForSaveList StoryMakerSave::GetLikeStoryDataList() {
    return CopyOf<UserStoryDataForSaveList>(likedStoriesKey);
}

void StoryMakerSave::SetLikeStoryDataList(const UserStoryDataForSaveList& liked) {
    SaveWrapper::SetClass(likedStoriesKey, liked);
}

void StoryMakerSave::AddLikeStoryDataList(const ServerUserStoryData& server, const UserStoryData& story) {
    UserStoryDataForSaveList liked = GetLikeStoryDataList();
    // The oldest entry is at the front. With 30 saved, one is removed before the new one is added,
    // and the count stays at 30.
    if (std::ssize(liked.list) >= MAX_LIKE_LIST_SAVE_COUNT) liked.list.erase(liked.list.begin());
    liked.list.push_back({server.id, server.code, story.list});
    SetLikeStoryDataList(liked);
}

void StoryMakerSave::DeleteLikeStoryDataList(int id) {
    UserStoryDataForSaveList liked = GetLikeStoryDataList();
    // Every entry with this id goes, and an unknown id leaves the list as it was.
    std::erase_if(liked.list, [id](const UserStoryDataForSave& entry) { return entry.id == id; });
    SetLikeStoryDataList(liked);
}
