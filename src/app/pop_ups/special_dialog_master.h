#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// A pop-up that opens by itself at some moment of play: a hint, a gift, a stage bonus or a request.
struct SpecialDialogMaster {
    /// Each dungeon names the group that it uses.
    int group_id = 0;
    /// Unique over all groups, as it keys the shown flag. "review", "share_1" and "clear_bonus…" have bodies of their
    /// own.
    std::string id;
    int stage_min = 0;
    int stage_max = 0;
    int prestage_count_min = 0;
    /// A `SpecialDialogManager::TIMING_TYPE`, and the count at which it fits if that timing has one.
    std::string timing_type;
    int type_count = 0;
    /// "every", which hides all later rows of its timing; anything else is shown once.
    std::string display_type;
    /// A `SpecialDialog::Template`.
    std::string prefab;
    std::string image;
    std::string text_key;
    /// "YES_NO", "SOCIAL", "OK", or "ROULETTE_RATE" for an OK beside the crystal roulette's rates.
    std::string button_type;
    /// "kai" has him speak in Lumi's place.
    std::string chara_image;
    std::string button_title_key_1;
    std::string button_title_key_2;
    std::string action_type;
    std::string action_arg;
    std::string os;
    std::string reward_type;
    int reward_type_arg = 0;
    /// The reward is paid for the action, "REVIEW" or "SHARE1", and not on opening.
    bool is_action_reward = false;
    /// It is shown again in each version of the game.
    bool is_version_up_reset = false;
    /// Once that row was shown, this one counts as shown.
    std::string skip_condition_key;
    RECORD_FIELDS(group_id, id, stage_min, stage_max, prestage_count_min, timing_type, type_count, display_type, prefab,
                  image, text_key, button_type, chara_image, button_title_key_1, button_title_key_2, action_type,
                  action_arg, os, reward_type, reward_type_arg, is_action_reward, is_version_up_reset,
                  skip_condition_key)

    bool IsStageBonus() const { return id.starts_with("clear_bonus"); }
};

using SpecialDialogMasterTable = MasterTable<SpecialDialogMaster>;

class SpecialDialogMasterManager final : public MasterManager<SpecialDialogMasterManager, SpecialDialogMasterTable> {
public:
    std::vector<const SpecialDialogMaster*> Get(int stage, int prestage_count, std::string_view timing_type,
                                                int groupId) const;
    /// A row with an empty id when there is none.
    const SpecialDialogMaster& GetFromId(int groupId, std::string_view id) const {
        return FindOrDefault(&SpecialDialogMaster::group_id, groupId, &SpecialDialogMaster::id, id);
    }
    /// Null after the last.
    const SpecialDialogMaster* GetNextStageBonus(const SpecialDialogMaster& current) const;
    const std::vector<SpecialDialogMaster>& GetAll() const { return All(); }
};
