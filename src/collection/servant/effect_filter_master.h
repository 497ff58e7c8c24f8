#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/status/effect_data.h"
#include "foundation/master/master_manager.h"

/// One kind of effect that a category of the servant filter stands for.
struct EffectFilterMaster {
    bool Matches(const EffectData& effect) const {
        return effect_type == effect.effect_type && effect_condition_type == effect.effect_condition_type &&
               (effect_condition_type_arg < 0 || effect_condition_type_arg == effect.effect_condition_type_arg);
    }

    std::string category_name;
    EffectType effect_type = EffectType::NONE;
    EffectCondition effect_condition_type = EffectCondition::none;
    /// A negative one matches any.
    int effect_condition_type_arg = 0;
    std::string display_name_key;
    RECORD_FIELDS(category_name, effect_type, effect_condition_type, effect_condition_type_arg, display_name_key)
};

struct EffectFilterCategory {
    std::string categoryNameKey() const { return "EFFECT_FILTER_CATEGORY_DECS_" + categoryName; }

    std::string categoryName;
    std::vector<const EffectFilterMaster*> effectList;
};

using EffectFilterMasterTable = MasterTable<EffectFilterMaster>;

class EffectFilterMasterManager final : public MasterManager<EffectFilterMasterManager, EffectFilterMasterTable> {
public:
    EffectFilterMasterManager();

    /// In the order in which their names first appear.
    const std::vector<EffectFilterCategory>& GetCategoryList() const { return categories; }
    /// Null when there is none.
    const EffectFilterCategory* GetCategory(std::string_view categoryName) const;

private:
    std::vector<EffectFilterCategory> categories;
};
