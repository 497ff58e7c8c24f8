#pragma once

#include "engine/core/date_time.h"
#include "story/maker/user_story_data.h"

/// What the story maker keeps on the device: the draft, the record of posts, and what was liked or reported.
class StoryMakerSave final {
public:
    static constexpr int MAX_LIKE_LIST_SAVE_COUNT = 30;

    StoryMakerSave() = delete;

    /// A copy, so that edits last only when they are saved. It has at least one page.
    static UserStoryData LoadEditingData();
    static void SaveEditingData(const UserStoryData& draft);
    static void ClearEditingData();

    static DateTime GetLastPostDate();
    static void SetLastPostDateNow();
    /// Lets the next post through at once.
    static void DebugResetIntervalDate();
    static int GetUserStoryPostCount();
    static void IncrementUserStoryPostCount();

    static bool IsAlreadyLiked(int id);
    static bool IsAlreadyReported(int id);
    static void AddLikedList(int id);
    static void AddReportedList(int id);

    static UserStoryDataForSaveList GetLikeStoryDataList();
    static void SetLikeStoryDataList(const UserStoryDataForSaveList& liked);
    /// A full list loses its oldest entry.
    static void AddLikeStoryDataList(const ServerUserStoryData& server, const UserStoryData& story);
    /// The story still counts as liked.
    static void DeleteLikeStoryDataList(int id);
};
