/*
 * Builds the row for one story and fills it. Each SetData works out an id, the story's lines and a
 * title, and hands them to SetStoryData, which keeps the id for the play button and cuts a plain
 * preview from the lines. A press passes that id to the callback, if one is set. The servant's
 * variant fills the row first and then locks it if need be.
 */
#include "story/replay/story_replay_menu_container.h"

#include "collection/servant/servant_master.h"
#include "engine/core/utf8.h"
#include "engine/text/markup.h"
#include "engine/ui/ui.h"
#include "foundation/master/string_master.h"
#include "foundation/master/text.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_master.h"
#include "story/script/story_statistics.h"

namespace {

constexpr float previewHeight = 60;
constexpr int previewLength = 200; // more than fits, and less than is slow to lay out
constexpr const char* blank = "-";

} // namespace

StoryReplayMenuContainer::StoryReplayMenuContainer() {
    TextStyle preview = theme.caption;
    preview.minSize = 0;
    playButton = ui::Button(Text("UI_STORY_REPLAY_PLAY"), theme.primary).Named("play");
    Add(ui::Card(ui::Row(ui::Lines(titleText = ui::Label(theme.heading).Ink(theme.gold),
                                   bodyText = ui::Label(preview).Plain().Height(previewHeight))
                             .Grow(),
                         playButton->Width(theme.rowButtonWidth).OnClick([this] { OnPlayButtonClick(); }))));
}

void StoryReplayMenuContainer::SetData(const StoryConditionMaster& storyConditionMaster,
                                       const std::vector<StoryData>& lines) {
    const int stage = storyConditionMaster.condition_arg;
    SetStoryData(storyConditionMaster.story_id, lines, stage > 1 ? Text("UI_STORY_REPLAY_SUBTITLE_NO", stage) : blank);
}

void StoryReplayMenuContainer::SetStoryData(int id, const std::vector<StoryData>& lines, std::string title) {
    storyId = id;
    name = "story_" + std::to_string(id);
    titleText->SetText(std::move(title));
    // Tags and markup go before the cut, so none is cut in half and none uses up the preview's 200
    // characters.
    bodyText->SetText(utf8::Left(StripMarkup(GetDispBodyText(lines)), previewLength));
}

// Must follow SetStoryData, which would write the preview back over the dash. Nothing in this
// class enables the button again.
void StoryReplayMenuContainer::Lock() {
    bodyText->SetText(blank);
    playButton->SetIcon("Sprite/ui/lock").SetInteractable(false);
}

void StoryReplayMenuContainer::OnPlayButtonClick() {
    if (onPlay) onPlay(storyId);
}

std::string StoryReplayMenuContainer::GetDispBodyText(const std::vector<StoryData>& lines) {
    std::string words;
    // The player's own figures stay in, as the story itself shows them.
    for (const StoryData& line : lines) words += WithPlayStatistics(line.body);
    std::erase_if(words, [](char byte) { return byte == '\r' || byte == '\n'; });
    for (std::size_t open = words.find('['); open != words.npos; open = words.find('[', open)) {
        // Starting two past the bracket means that "[]a]b" is cut up to its second ']', leaving
        // "b". A bracket with no close ends the loop and stays, along with all that follows it.
        const std::size_t close = words.find(']', open + 2); // a tag holds at least one character
        if (close == words.npos) break;
        // The rest of the text moves up to where the tag stood, so the next search starts from the
        // same position and also finds a tag that followed directly.
        words.erase(open, close + 1 - open);
    }
    return words;
}

// The index must lie within both the ids and the levels, as neither is checked here; the dialog's
// loop sees to that by stopping at the shorter list.
void CharacterStoryMenuContainer::SetData(const ServantMaster& servantMaster, std::size_t storyIndex, bool isUnlocked) {
    const int characterStoryId = servantMaster.story_ids[storyIndex];
    SetStoryData(characterStoryId, StoryMasterManager::Instance().GetCharacterData(characterStoryId),
                 fmt::format("{} {}{}", StringMasterManager::GetServantName(servantMaster.servant_id),
                             Text("UI_SERVANT_DETAIL_LV"), servantMaster.story_levels[storyIndex]));
    if (!isUnlocked) Lock();
}
