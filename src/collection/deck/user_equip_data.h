#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

/// A servant or an artifact in the deck, as the ranking profile tells it to others.
struct UserEquipData {
    std::string type;
    int id = 0;
    int lv = 0;
    RECORD_FIELDS(type, id, lv)
};

struct UserEquipDataList {
    std::vector<UserEquipData> list;
    RECORD_FIELDS(list)
};
