/*
 * Builds the story maker's requests and hands the answers to the caller's callback. Reading calls
 * go through covered::Fetch, which delivers records, while like, report and delete go through
 * Command, which reduces a plain text answer to yes or no. Posting sends a form that carries the
 * story as one of its fields.
 */
#include "story/maker/story_maker_client.h"

#include "engine/core/text.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/covered_requests.h"

namespace {

using Stories = std::vector<ServerUserStoryData>;

std::string WatchListUrl(StoryMakerClient::WATCH_TYPE type) {
    using enum StoryMakerClient::WATCH_TYPE;
    switch (type) {
    case POPULAR: return Define::SERVER_STORY_WATCH_LIST_POPULAR_URL();
    case LEGEND: return Define::SERVER_STORY_WATCH_LIST_LEGEND_URL();
    case RANDOM: return Define::SERVER_STORY_WATCH_LIST_RANDOM_URL();
    // NEW has no case of its own, so it shares this list with NONE.
    default: return Define::SERVER_STORY_WATCH_LIST_NEW_URL();
    }
}

// Adds the player keys from Define to the request's own, so a caller passes just what is
// particular to its request, or nothing.
std::string WithUser(std::string url, RequestFields keys = {}) {
    return WithQuery(std::move(url), Define::WithPlayerKeys(std::move(keys)));
}

void Command(std::string url, StoryMakerClient::DoneCallback callback) {
    // The comparison ignores case, so "True" and "true" both count as done; another text, or an
    // empty answer, reaches the callback as false.
    const auto read = [callback = std::move(callback)](const std::string& answer) {
        callback(text::ToLower(answer) == "true");
    };
    NetworkHelper::Instance().GetText(std::move(url), covered::Until<std::string>(read));
}

} // namespace

void StoryMakerClient::GetWatchDataList(WATCH_TYPE type, int page, ListCallback callback) {
    covered::Fetch<Stories>(WithUser(WatchListUrl(type), {{"page", page}}), std::move(callback));
}

void StoryMakerClient::GetUserStoryDataList(ListCallback callback) {
    covered::Fetch<Stories>(WithUser(Define::SERVER_STORY_CREATE_STORY_LIST_URL()), std::move(callback));
}

void StoryMakerClient::GetFromCode(std::string_view code, std::function<void(const ServerUserStoryData&)> callback) {
    covered::Fetch<ServerUserStoryData>(WithUser(Define::SERVER_STORY_GET_FROM_CODE_URL(), {{"code", code}}),
                                        std::move(callback));
}

void StoryMakerClient::Post(std::string_view storyJson, int postCount, DoneCallback callback) {
    const RequestFields form = {{"userid", GlobalSaveDataManager::GetUserId()},
                                {"lang", StringMasterManager::GetLangName()},
                                {"body", storyJson},
                                {"postcount", postCount}};
    covered::Post(Define::SERVER_STORY_POST_URL(), form, std::move(callback));
}

// Sends the id alone, without the player keys that the delete request gets through WithUser.
void StoryMakerClient::ExecLike(int id, DoneCallback callback) {
    Command(WithQuery(Define::SERVER_STORY_LIKE_URL(), {{"id", id}}), std::move(callback));
}

void StoryMakerClient::ExecReport(int id, DoneCallback callback) {
    Command(WithQuery(Define::SERVER_STORY_REPORT_URL(), {{"id", id}}), std::move(callback));
}

void StoryMakerClient::ExecUserStoryDelete(int id, DoneCallback callback) {
    Command(WithUser(Define::SERVER_STORY_DELETE_URL(), {{"id", id}}), std::move(callback));
}
