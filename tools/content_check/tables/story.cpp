/*
 * Registers the checks on the story tables and on the tables they lean on. Plain tables get key,
 * text and reference rules; each of the three story tables gets a script rule that gathers the
 * rows sharing a story_id, has CheckScript judge them together and hands every row its own
 * verdict. A rule returns an empty string for a sound row and a complaint otherwise. The rules
 * hold the ContentCheck by reference and read other tables through it, so it must outlive them.
 */
#include <algorithm>

#include "collection/servant/servant_master.h"
#include "content_check/game_tables.h"
#include "content_check/script_check.h"
#include "engine/core/text.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_master.h"
#include "story/maker/story_maker_asset_master.h"

namespace {

/// Declares a table of stories. `judgeId` says what is wrong with a story as a whole.
template <class Row>
void DeclareScripts(ContentCheck& check, std::function<std::string(int storyId)> judgeId) {
    // Filled for a whole story when its first row comes up, so CheckScript need not run again for
    // the other lines. The keys are row addresses, which works only while the rule is handed the
    // very rows that check.Rows yields.
    std::map<const StoryMaster*, std::string> verdicts;
    check.Table<Row>().template Rule<Row>([&check, judgeId, verdicts](const Row& row) mutable {
        if (verdicts.contains(&row)) return verdicts[&row];

        std::vector<const StoryMaster*> lines;
        for (const Row& line : check.Rows<Row>()) {
            if (line.story_id == row.story_id) lines.push_back(&line);
        }
        const std::vector<std::string> faults = CheckScript(check, lines);
        for (std::size_t i = 0; i < lines.size(); ++i) verdicts[lines[i]] = faults[i];
        // Only the row that set off the grouping can carry the judgeId complaint: a sound script
        // of 40 lines that no condition plays is reported once, not 40 times.
        return faults.front().empty() ? judgeId(row.story_id) : faults.front();
    });
}

} // namespace

void DeclareStoryTables(ContentCheck& check) {
    const auto has = [&check](const std::string& table, int storyId) {
        return check.HasValue(table, "story_id", std::to_string(storyId));
    };

    check.Table<StoryConditionMaster>()
        .Unique("story_id")
        .RefersTo("story_id", "StoryMaster", "story_id")
        .RefersTo("group_id", "DungeonMaster", "story_condition_group_id")
        .Rule<StoryConditionMaster>([](const StoryConditionMaster& row) {
            return row.condition_type == row.afterBoss || row.condition_type == row.afterRebirth
                       ? ""
                       : "unknown condition_type";
        });

    check.Table<StoryMakerAssetMaster>().Text("name_key").Unique("type", "master_value");

    check.Table<ServantMaster>().RefersTo("story_ids", "CharacterStoryMaster", "story_id");

    DeclareScripts<StoryMaster>(check,
                                [=](int id) { return has("StoryConditionMaster", id) ? "" : "no condition plays it"; });
    DeclareScripts<CharacterStoryMaster>(check, [&check](int id) {
        const auto tellsIt = [id](const ServantMaster& servant) {
            return std::ranges::count(servant.story_ids, id) > 0;
        };
        return std::ranges::any_of(check.Rows<ServantMaster>(), tellsIt) ? "" : "no servant names it";
    });
    DeclareScripts<SpecialStoryMaster>(check, [=, &check](int id) -> std::string {
        if (has("StoryMaster", id)) return "a main story has this id, and they would share a seen flag";
        const std::string titleKey = fmt::format("UI_STORY_REPLAY_TITLE_SPECIAL_NAME_{}", id);
        return check.HasValue("StringMaster", "key", titleKey) ? "" : "no text " + titleKey;
    });
}
