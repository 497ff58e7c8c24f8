#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

struct SkillMaster {
    int skill_id = 0;
    std::string name_key;
    std::string icon_sprite;
    int max_lv = 0;
    int effect_id = 0;
    float charge_sec = 0;
    std::string voice;
    std::string effect_prefab;
    /// Seconds from the press until an instant blow lands.
    float hit_delay = 0;
    /// Who calls the skill out, under content/figures, and on a band of which colour. Without one it has no cut-in.
    std::string cutin_figure;
    std::string cutin_color;
    RECORD_FIELDS(skill_id, name_key, icon_sprite, max_lv, effect_id, charge_sec, voice, effect_prefab, hit_delay,
                  cutin_figure, cutin_color)
};

using SkillMasterTable = MasterTable<SkillMaster>;

/// The active skills that the player can learn.
class SkillMasterManager final : public MasterManager<SkillMasterManager, SkillMasterTable> {
public:
    const SkillMaster& Get(int skillId) const { return FindOrFirst(&SkillMaster::skill_id, skillId); }
    const std::vector<SkillMaster>& GetAll() const { return All(); }
    int GetAllCount() const { return static_cast<int>(All().size()); }
};
