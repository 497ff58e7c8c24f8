#pragma once

#include <span>
#include <string>
#include <string_view>

/// What is saved of one dungeon's playfield: how many of each thing lie on it, and since when balls have been
/// gathering. The objects themselves are made anew from this.
class FieldSave final {
public:
    /// 0 stands for the dungeon that is current now.
    explicit FieldSave(int dungeonId = 0);

    /// Everything that is counted, in the order in which it is put back. Coins are not.
    static std::span<const std::string_view> GetAllPopObjTag();

    int GetAlreadyPopCount(std::string_view tag) const;
    void SetAlreadyPopCount(std::string_view tag, int count);
    /// Raises or lowers a count, never below 0, and gives the result.
    int AddAlreadyPopCount(std::string_view tag, int change);
    int GetAlreadyPopObjCountSum() const;

    /// Whether the balls of the first visit were given.
    bool GetPopInitFlag() const;
    void SetPopInitFlag(bool flag);

    double GetPassedSecFromLastPopDate() const;
    void UpdateLastPopDate();

    void Reset();

private:
    std::string CountKey(std::string_view tag) const;

    std::string dungeon;
    std::string popDateKey;
};
