#pragma once

#include <functional>

#include "story/maker/user_story_data.h"

/// The story maker's requests. Each covers the screen until it is answered, and ends with the scene.
class StoryMakerClient final {
public:
    enum class WATCH_TYPE { NONE, NEW, POPULAR, LEGEND, RANDOM };
    using ListCallback = std::function<void(const std::vector<ServerUserStoryData>&)>;
    using DoneCallback = std::function<void(bool isDone)>;

    StoryMakerClient() = delete;

    /// Pages count from 1.
    static void GetWatchDataList(WATCH_TYPE type, int page, ListCallback callback);
    /// The player's own.
    static void GetUserStoryDataList(ListCallback callback);
    /// An unknown code gives an empty record.
    static void GetFromCode(std::string_view code, std::function<void(const ServerUserStoryData&)> callback);

    static void Post(std::string_view storyJson, int postCount, DoneCallback callback);
    static void ExecLike(int id, DoneCallback callback);
    static void ExecReport(int id, DoneCallback callback);
    static void ExecUserStoryDelete(int id, DoneCallback callback);
};
