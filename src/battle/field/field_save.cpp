/*
 * Stores a dungeon's counts, date and first-visit flag through SaveWrapper, under keys that end in
 * the dungeon's number. Nothing is cached here, so each call reads or writes the saved value. The
 * dungeon is settled at construction: an object made with 0 stays with the dungeon that was
 * current then.
 */
#include "battle/field/field_save.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/field/pop_obj_kinds.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

namespace {

// A kind missing here is left out of the sum, and Reset clears only these and the coins.
constexpr std::string_view countedTags[] = {
    "ball_normal", "ball_critical", "relic_s",     "relic_m",     "relic_l",     "relic_ll",    "relic_lll",  "crystal",
    "material_01", "material_02",   "material_03", "material_04", "material_05", "material_51", "material_52"};

constexpr const char* POP_INIT_FLAG_NAME = "POP_INIT_FLAG_NAME";

} // namespace

// The date key is built from the dungeon member, which must therefore stay declared before it.
// Dungeon 3 gives "POP_DATE_SAVE_KEY3".
FieldSave::FieldSave(int dungeonId)
    : dungeon(std::to_string(dungeonId != 0 ? dungeonId : GlobalSaveDataManager::GetCurrentDungeonId())),
      popDateKey("POP_DATE_SAVE_KEY" + dungeon) {}

std::span<const std::string_view> FieldSave::GetAllPopObjTag() {
    return countedTags;
}

int FieldSave::GetAlreadyPopCount(std::string_view tag) const {
    return SaveWrapper::GetInt(CountKey(tag));
}

void FieldSave::SetAlreadyPopCount(std::string_view tag, int count) {
    // Only the counts of balls ask for a delayed write; those of pickups do not.
    SaveWrapper::SetInt(CountKey(tag), count, /*delayed=*/tag.starts_with("ball"));
}

int FieldSave::AddAlreadyPopCount(std::string_view tag, int change) {
    // The inner limit treats a negative saved count as 0 before the change: -2 raised by 3 gives
    // 3, not 1. The outer one stops 2 lowered by 5 at 0.
    const int count = std::max(0, std::max(0, GetAlreadyPopCount(tag)) + change);
    SetAlreadyPopCount(tag, count);
    return count;
}

int FieldSave::GetAlreadyPopObjCountSum() const {
    int sum = 0;
    for (const std::string_view tag : countedTags) sum += std::max(0, GetAlreadyPopCount(tag));
    return sum;
}

bool FieldSave::GetPopInitFlag() const {
    return SaveWrapper::GetBool(POP_INIT_FLAG_NAME + dungeon);
}

void FieldSave::SetPopInitFlag(bool flag) {
    SaveWrapper::SetBool(POP_INIT_FLAG_NAME + dungeon, flag);
}

double FieldSave::GetPassedSecFromLastPopDate() const {
    return SaveWrapper::GetPassedSec(popDateKey, /*fillWithNow=*/true);
}

void FieldSave::UpdateLastPopDate() {
    SaveWrapper::SetDateNow(popDateKey);
}

void FieldSave::Reset() {
    for (const std::string_view tag : countedTags) SetAlreadyPopCount(tag, 0);
    // Coins are not among the counted tags, so their counts and their list of values are cleared
    // separately.
    for (const std::string_view tag : coinTags) SetAlreadyPopCount(tag, 0);
    SaveWrapper::SetStringList("COIN_VALUE_LIST_SAVE_KEY" + dungeon, {});
    SetPopInitFlag(false);
    UpdateLastPopDate();
}

std::string FieldSave::CountKey(std::string_view tag) const {
    // Saved counts are found by this exact text, so changing the format would lose them. The tag
    // and the dungeon are joined directly: "material_01" in dungeon 2 ends in "material_012".
    return fmt::format("ALREADY_POP_COUNT_SAVE_KEY_{}{}", tag, dungeon);
}
