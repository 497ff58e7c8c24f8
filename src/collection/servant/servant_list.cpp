/*
 * Builds lists of servants from the master table and stores the player's sort and filter choices.
 * A row first has to pass the checks on ownership, battle type and attribute, then becomes a
 * `UserServantData` for the skill check, and what is left is sorted and perhaps reversed. The
 * choices go through the save as JSON, under a key that depends on the `CallType`.
 */
#include "collection/servant/servant_list.h"

#include <algorithm>

#include "collection/servant/effect_filter_master.h"
#include "collection/servant/servant_roster.h"
#include "engine/core/record_json.h"
#include "foundation/save/save_wrapper.h"

namespace {

using CallType = SortFilterOptions::CallType;

constexpr std::string_view SAVE_KEY_HEAD = "SortFilterOptions_";
// Counts as 0 in the sort, so this type lands behind those with a positive number.
constexpr int battleTypeSortedLast = 2;

// Choices already saved are found by these exact strings, so a changed key makes `Load` fall back
// to the defaults.
std::string SaveKey(CallType callType) {
    if (callType == CallType::Automatic) return "ServantAutomaticKnitting";
    return std::string(SAVE_KEY_HEAD).append(EnumName(callType));
}

float SortValue(const UserServantData& servant, const SortFilterOptions& option) {
    const ServantMaster& row = *servant.masterData;
    switch (option.sortIndex) {
    case SortFilterOptions::Rarity: return static_cast<float>(row.rarity);
    case SortFilterOptions::Attribute: return static_cast<float>(row.attribute);
    case SortFilterOptions::BattleType:
        return row.battle_type == battleTypeSortedLast ? 0 : static_cast<float>(row.battle_type);
    case SortFilterOptions::Level: return static_cast<float>(servant.lv);
    default: break;
    }
    if (option.callType != CallType::Dictionary) return servant.GetAttackPerSecond();
    // The book compares what servants can become, as most of its servants have no level.
    return ServantRoster::GetServantAttack(row, servant.maxLv, 0) / row.attack_interval;
}

// The value is negated so that an ascending sort puts the highest first, and ties go to the lower
// `sort_id`. Values 5, 3, 5 with sort ids 20, 1, 10 give the ranks (-5, 20), (-3, 1), (-5, 10), so
// the third servant leads, then the first, then the second.
void Sort(std::vector<UserServantData>& servants, const SortFilterOptions& option) {
    struct Entry {
        std::pair<float, int> rank;
        UserServantData servant;
    };
    std::vector<Entry> entries;
    entries.reserve(servants.size());
    for (UserServantData& servant : servants) {
        // Braces initialize from left to right, so the rank is read before the servant is moved
        // away.
        entries.push_back({{-SortValue(servant, option), servant.masterData->sort_id}, std::move(servant)});
    }
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    std::ranges::transform(entries, servants.begin(), [](Entry& entry) { return std::move(entry.servant); });
}

} // namespace

SortFilterOptions SortFilterOptions::GetDefaultSetting(CallType callType) {
    SortFilterOptions option;
    option.callType = callType;
    return option;
}

SortFilterOptions SortFilterOptions::Load(CallType callType) {
    return ParseJson<SortFilterOptions>(SaveWrapper::GetString(SaveKey(callType)))
        .value_or(GetDefaultSetting(callType));
}

void SortFilterOptions::Save(const SortFilterOptions& option, CallType callType) {
    SaveWrapper::SetString(SaveKey(callType), ToJson(option).Dump());
}

// One matching effect from one of the categories is enough. Unknown names are skipped, and an
// empty list gives false, which is why the list builder tests for an empty `skillSelect` itself.
bool UserServantData::HaveEffectCategory(const std::vector<std::string>& categoryNames, bool notOpened) const {
    for (const std::string& name : categoryNames) {
        const EffectFilterCategory* category = EffectFilterMasterManager::Instance().GetCategory(name);
        if (!category) continue;
        for (const EffectData& effect : effectDataList) {
            const auto matches = [&](const EffectFilterMaster* row) { return row->Matches(effect); };
            if ((effect.is_open || notOpened) && std::ranges::any_of(category->effectList, matches)) return true;
        }
    }
    return false;
}

std::vector<UserServantData> ServantLists::GetAllUserServantDataList(const SortFilterOptions& option, bool isHaveOnly,
                                                                     ServantListType servantListType) {
    const ServantMasterManager& table = ServantMasterManager::Instance();
    const auto rows = servantListType == ServantListType::Dictionaly ? table.GetDictionaryOpenList() : table.Where();
    std::vector<UserServantData> servants;
    for (const ServantMaster* row : rows) {
        // These checks need only the row, so a rejected servant never has its user data built.
        if (isHaveOnly && !ServantRoster::IsHaveServant(row->servant_id)) continue;
        if (std::ranges::count(option.battleTypeIgnore, row->battle_type) > 0) continue;
        if (std::ranges::count(option.attributeIgnore, row->attribute) > 0) continue;
        UserServantData servant = ServantRoster::GetUserServant(row->servant_id);
        if (option.skillSelect.empty() || servant.HaveEffectCategory(option.skillSelect, option.notOpenedSkillEnable)) {
            servants.push_back(std::move(servant));
        }
    }
    // An index outside the sort keys leaves the servants in the order of the rows; `isAsc` still
    // reverses that.
    if (option.sortIndex >= 0 && option.sortIndex < SortFilterOptions::sortKeyCount) Sort(servants, option);
    if (option.isAsc) std::ranges::reverse(servants);
    return servants;
}

std::vector<UserServantData> ServantLists::GetAllUserServantDataList(int sortIndex) {
    SortFilterOptions option;
    option.sortIndex = sortIndex;
    return GetAllUserServantDataList(option);
}
