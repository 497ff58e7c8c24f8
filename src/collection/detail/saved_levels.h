#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The saved levels of one kind of collectible, with what their level-up rolls leave behind. It holds nothing itself.
/// Level 0 means not owned.
class SavedLevels final {
public:
    /// Where one kind keeps its levels in the save. An id ends the keys of its level and its bonus.
    struct Keys {
        std::string_view lv;
        std::string_view lvUpBonusAddSuccessPer;
        std::string_view lvUpCount;
    };

    /// The function lists those that are owned.
    constexpr SavedLevels(Keys keys, std::vector<int> (*ownedIds)()) : keys(keys), ownedIds(ownedIds) {}

    int Get(int id) const;
    void Set(int id, int lv) const;
    /// A won roll: raises the level, counts it and clears the bonus.
    void Raise(int id, int upNum) const;

    int GetBonus(int id) const;
    /// A lost roll: adds the percent that was bought for it, and 5 more.
    void AddBonus(int id, int boughtPer) const;
    void ResetBonus(int id) const;

    /// Over all of this kind. A count that was never saved is worked out from the levels.
    int GetLvUpCount() const;
    void AddLvUpCount(int addCount) const;

    static constexpr int bonusPerFailure = 5;

private:
    std::string LvKey(int id) const;
    std::string BonusKey(int id) const;

    Keys keys;
    std::vector<int> (*ownedIds)();
};
