#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// What a pickup pays, and so which counter it flies to.
enum class POP_OBJ_TYPE { COIN, RELIC, CRYSTAL, MATERIAL, GOT_BALL };
/// Each size is worth ten of the one before.
enum class REWARD_POP_OBJ_SIZE { S, M, L, LL, LLL };

/// By size.
inline constexpr std::array<std::string_view, 3> coinTags{"coin_s", "coin_m", "coin_l"};
inline constexpr std::array<std::string_view, 5> relicTags{"relic_s", "relic_m", "relic_l", "relic_ll", "relic_lll"};
inline constexpr std::string_view crystalTag = "crystal";

std::string MaterialTag(int materialId);
/// `S` for what comes in one size only.
REWARD_POP_OBJ_SIZE SizeOfTag(std::string_view tag);
int SizeValue(REWARD_POP_OBJ_SIZE size);

/// How many relic pickups of each size make up that amount.
std::array<int, relicTags.size()> SplitRelics(int amount);

/// A kind of pickup and how many of it to drop.
struct PickupCount {
    std::string tag;
    int count = 0;
};
/// The pickups that show so many relics, crystals or of a material: relics by size, the others one a piece. Coins,
/// whose worth varies, are the caller's.
std::vector<PickupCount> PickupsOf(POP_OBJ_TYPE type, int count, int materialId = 0);
