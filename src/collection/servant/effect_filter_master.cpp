#include "collection/servant/effect_filter_master.h"

#include <algorithm>

EffectFilterMasterManager::EffectFilterMasterManager() {
    for (const EffectFilterMaster& row : All()) {
        if (GetCategory(row.category_name)) continue;
        categories.push_back({row.category_name, Where(&EffectFilterMaster::category_name, row.category_name)});
    }
}

const EffectFilterCategory* EffectFilterMasterManager::GetCategory(std::string_view categoryName) const {
    const auto found = std::ranges::find(categories, categoryName, &EffectFilterCategory::categoryName);
    return found == categories.end() ? nullptr : &*found;
}
