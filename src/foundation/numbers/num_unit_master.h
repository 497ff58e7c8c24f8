#pragma once

#include <string>
#include <string_view>

#include "foundation/master/master_manager.h"

/// A count of digits, with the word of the unit that begins there in each language that has one. The rows ascend
/// without gaps.
struct NumUnitMaster {
    int digits = 0;
    std::string ja;
    std::string en;
    /// Carried for translations to come; never shown.
    std::string tc;
    std::string sc;
    std::string ko;
    RECORD_FIELDS(digits, ja, en, tc, sc, ko)
};

/// How to abbreviate a number: so many digits before the point, so many after it, then the unit.
struct NumUnitData {
    std::string_view unit;
    int topCharaNum = 0;
    int underCharaNum = 0;
};

using NumUnitMasterTable = MasterTable<NumUnitMaster>;

class NumUnitMasterManager final : public MasterManager<NumUnitMasterManager, NumUnitMasterTable> {
public:
    /// For a number's decimal text, in the current language. A number that no unit covers keeps all its digits, but
    /// one that is shorter than every row keeps none.
    NumUnitData GetNumUnitData2(std::string_view number) const;
};
