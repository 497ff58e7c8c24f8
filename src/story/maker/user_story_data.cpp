/*
 * Turns the JSON of a player's story into pages held to fixed limits, and flattens such pages back
 * into plain text. Both text forms join the page bodies in order and differ in what stands between
 * them and in how much is kept.
 */
#include "story/maker/user_story_data.h"

#include "engine/core/record_json.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "online/board/board_parts.h"

namespace {

constexpr int longestPage = 200;
constexpr int longestAssetName = 40;
constexpr std::size_t mostSpeakers = 8;
constexpr int excerptUnits = 40;

// The views borrow from the pages, which outlive the join.
std::string JoinPages(const std::vector<StoryData>& pages, std::string_view separator) {
    std::vector<std::string_view> bodies;
    bodies.reserve(pages.size());
    for (const StoryData& page : pages) bodies.push_back(page.body);
    return text::Join(bodies, separator);
}

} // namespace

std::optional<UserStoryData> UserStoryData::Decode(std::string_view json) {
    std::optional<UserStoryData> story = ParseJson<UserStoryData>(json);
    if (!story) return std::nullopt;

    // Resizing only when too long matters: a bare resize would pad a short story with blank pages.
    if (std::ssize(story->list) > MAX_PAGE_NUM) story->list.resize(MAX_PAGE_NUM);
    for (StoryData& page : story->list) {
        page.body = Tamed(page.body, longestPage);
        for (std::string* name : {&page.label, &page.effect_prefab, &page.bg_sprite, &page.bgm}) {
            *name = Tamed(*name, longestAssetName);
        }
        if (page.speaker_ids.size() > mostSpeakers) page.speaker_ids.resize(mostSpeakers);
    }
    return story;
}

std::string UserStoryData::GetDispBodyText() const {
    std::string words = JoinPages(list, "");
    std::erase_if(words, [](char letter) { return letter == '\r' || letter == '\n'; });
    return words;
}

std::string UserStoryData::Excerpt() const {
    const std::string whole = JoinPages(list, "\n");
    // A text of 41 units keeps 40 and gains the ellipsis; one of exactly 40 stays whole.
    return utf8::Utf16Length(whole) > excerptUnits ? utf8::LeftUtf16(whole, excerptUnits) + "…" : whole;
}
