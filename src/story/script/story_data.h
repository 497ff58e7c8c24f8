#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

/// One line of a story, whether from a table or a page that a player wrote. An empty field changes nothing.
struct StoryData {
    std::string label;
    std::string effect_prefab;
    std::string bg_sprite;
    /// The actors whose mouths move.
    std::vector<int> speaker_ids;
    /// 0 hides the name.
    int speaker_name_id = 0;
    /// A piece of music, or "stop", "pause", "resume" or "fadeout".
    std::string bgm;
    /// The words, with their tags.
    std::string body;
    RECORD_FIELDS(label, effect_prefab, bg_sprite, speaker_ids, speaker_name_id, bgm, body)
};
