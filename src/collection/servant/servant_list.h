#pragma once

#include <string>
#include <vector>

#include "collection/servant/user_servant_data.h"

/// How a list of servants is sorted and filtered. Each list that the player can set keeps a choice of its own.
struct SortFilterOptions {
    NAMED_MEMBER_ENUM(CallType, Automatic, OutDeck, Dictionary);
    /// The values of `sortIndex`. Each puts the highest first.
    enum SortKey { Rarity, Attribute, BattleType, Level, AttackPerSecond, sortKeyCount };

    static SortFilterOptions GetDefaultSetting(CallType callType);
    /// The defaults when nothing is saved, or nothing that can be read.
    static SortFilterOptions Load(CallType callType);
    static void Save(const SortFilterOptions& option, CallType callType);

    /// Reverses the whole list, ties included.
    bool isAsc = false;
    int sortIndex = AttackPerSecond;
    std::vector<int> battleTypeIgnore;
    std::vector<int> attributeIgnore;
    /// Whether effects that are not open yet count for `skillSelect`.
    bool notOpenedSkillEnable = false;
    /// Names of `EffectFilterCategory`; none lets every servant pass.
    std::vector<std::string> skillSelect;
    CallType callType = CallType::Automatic;
    RECORD_FIELDS(isAsc, sortIndex, battleTypeIgnore, attributeIgnore, notOpenedSkillEnable, skillSelect, callType)
};

/// Builds the sorted and filtered lists of servants, in any scene.
class ServantLists {
public:
    /// Every row of the table, or those that the collection book lists.
    enum class ServantListType { Normal, Dictionaly };

    static std::vector<UserServantData> GetAllUserServantDataList(
        const SortFilterOptions& option, bool isHaveOnly = true,
        ServantListType servantListType = ServantListType::Normal);
    /// All that are owned.
    static std::vector<UserServantData> GetAllUserServantDataList(int sortIndex);

protected:
    ServantLists() = default;
};
