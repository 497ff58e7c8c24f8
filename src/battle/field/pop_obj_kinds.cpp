/*
 * Translates between pickup tags, sizes and amounts. The position in the tag arrays is the size,
 * which in turn is the index into the table of values, so SizeOfTag, SizeValue and SplitRelics
 * depend on the same order. PickupsOf turns an amount into tags with counts, ready to be dropped.
 */
#include "battle/field/pop_obj_kinds.h"

#include <fmt/format.h>

namespace {

constexpr int REWARD_POP_OBJ_S_VALUE = 1;
constexpr int REWARD_POP_OBJ_M_VALUE = 10;
constexpr int REWARD_POP_OBJ_L_VALUE = 100;
constexpr int REWARD_POP_OBJ_LL_VALUE = 1000;
constexpr int REWARD_POP_OBJ_LLL_VALUE = 10000;
// Needs one value above zero for each relic tag, smallest first, as SplitRelics divides by every
// entry it reaches.
constexpr std::array<int, relicTags.size()> sizeValues{REWARD_POP_OBJ_S_VALUE, REWARD_POP_OBJ_M_VALUE,
                                                       REWARD_POP_OBJ_L_VALUE, REWARD_POP_OBJ_LL_VALUE,
                                                       REWARD_POP_OBJ_LLL_VALUE};

} // namespace

std::string MaterialTag(int materialId) {
    // Pads to two digits: 7 gives material_07, while 123 stays material_123.
    return fmt::format("material_{:02}", materialId);
}

REWARD_POP_OBJ_SIZE SizeOfTag(std::string_view tag) {
    for (std::size_t size = 0; size < relicTags.size(); ++size) {
        // There are fewer coin sizes than relic sizes, so the index is checked before coinTags is
        // read.
        if (tag == relicTags[size] || (size < coinTags.size() && tag == coinTags[size])) {
            return static_cast<REWARD_POP_OBJ_SIZE>(size);
        }
    }
    return REWARD_POP_OBJ_SIZE::S;
}

int SizeValue(REWARD_POP_OBJ_SIZE size) {
    return sizeValues[static_cast<std::size_t>(size)];
}

std::array<int, relicTags.size()> SplitRelics(int amount) {
    std::array<int, relicTags.size()> counts{};
    // Going from the largest size down gives the fewest pickups: 1234 becomes one LL, two L, three
    // M and four S. The largest size has no upper bound, so 25000 gives two LLL and five LL. Zero
    // or less leaves all counts at 0.
    for (std::size_t size = counts.size(); size-- > 0 && amount > 0;) {
        counts[size] = amount / sizeValues[size];
        amount %= sizeValues[size];
    }
    return counts;
}

std::vector<PickupCount> PickupsOf(POP_OBJ_TYPE type, int count, int materialId) {
    switch (type) {
    case POP_OBJ_TYPE::RELIC: {
        std::vector<PickupCount> pickups;
        const auto counts = SplitRelics(count);
        for (std::size_t size = 0; size < counts.size(); ++size) {
            // Sizes that are not needed stay in the list with a count of 0, so whoever drops them
            // must skip those.
            pickups.push_back({std::string(relicTags[size]), counts[size]});
        }
        return pickups;
    }
    case POP_OBJ_TYPE::CRYSTAL: return {{std::string(crystalTag), count}};
    case POP_OBJ_TYPE::MATERIAL: return {{MaterialTag(materialId), count}};
    default: return {};
    }
}
