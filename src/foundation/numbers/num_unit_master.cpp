/*
 * Chooses a unit and a split of digits from the length of a number's text. It finds the row for
 * that length, then walks down to the nearest row with a word in the current language.
 */
#include "foundation/numbers/num_unit_master.h"

#include <algorithm>

#include "foundation/master/string_master.h"

namespace {

constexpr int maxShownDigits = 4;
constexpr int maxDecimals = 2;

} // namespace

NumUnitData NumUnitMasterManager::GetNumUnitData2(std::string_view number) const {
    const int digits = static_cast<int>(number.size());
    const std::vector<NumUnitMaster>& units = All();
    if (units.empty() || digits < units.front().digits) return {};

    const NumUnitData inFull{.topCharaNum = digits};
    const auto found = std::ranges::lower_bound(units, digits, {}, &NumUnitMaster::digits);
    if (found == units.end() || found->digits != digits) return inFull;

    const auto word = StringMasterManager::IsLangJa() ? &NumUnitMaster::ja : &NumUnitMaster::en;
    // Stops at the first row of the table. If a word begins at 4 digits, a 5-digit number meets it
    // at top 2 and gets min(2, 4 - 2) = 2 decimals. Five leading digits would give -1, which the
    // converter treats as none.
    for (int top = 1; top <= found - units.begin() + 1; ++top) {
        const std::string& unit = found[1 - top].*word;
        if (!unit.empty()) return {unit, top, std::min(maxDecimals, maxShownDigits - top)};
    }
    return inFull;
}
