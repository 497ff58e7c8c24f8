#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/script/story_data.h"

/// A story that a player wrote. It is posted as its JSON.
struct UserStoryData {
    static constexpr int MAX_PAGE_NUM = 50;

    std::vector<StoryData> list;
    RECORD_FIELDS(list)

    /// Nothing unless the text is a story. What no editor could have written is cut down to size.
    static std::optional<UserStoryData> Decode(std::string_view json);

    /// All its words on one line.
    std::string GetDispBodyText() const;
    /// How it begins, for sharing.
    std::string Excerpt() const;
};

/// A posted story.
struct ServerUserStoryData {
    int id = 0;
    int user_id = 0;
    std::string user_name;
    /// The JSON of a `UserStoryData`.
    std::string body;
    /// What players type to find it.
    std::string code;
    int like_count = 0;
    std::string created;
    RECORD_FIELDS(id, user_id, user_name, body, code, like_count, created)
};

/// An entry of the liked list, which can be read without the server.
struct UserStoryDataForSave {
    int id = 0;
    std::string code;
    std::vector<StoryData> storyData;
    RECORD_FIELDS(id, code, storyData)
};

struct UserStoryDataForSaveList {
    /// Oldest first.
    std::vector<UserStoryDataForSave> list;
    RECORD_FIELDS(list)
};
