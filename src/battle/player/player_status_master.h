#pragma once

#include <map>
#include <string_view>

#include "engine/core/big_int.h"
#include "foundation/master/master_manager.h"
#include "foundation/save/global_save_data_manager.h"

struct PlayerStatusMaster {
    PLAYER_STATUS_TYPE type = PLAYER_STATUS_TYPE::attack;
    int lv = 0;
    BigInt value;
    /// The price and the two flags are those of the step from this level to the next.
    BigInt cost;
    bool is_limit_break = false;
    bool is_multiple_text = false;
    RECORD_FIELDS(type, lv, value, cost, is_limit_break, is_multiple_text)
};

using PlayerStatusMasterTable = MasterTable<PlayerStatusMaster>;

/// The player's levels. There are thousands and they are bought in bursts, so the rows are indexed.
class PlayerStatusMasterManager final : public MasterManager<PlayerStatusMasterManager, PlayerStatusMasterTable> {
public:
    PlayerStatusMasterManager();

    /// An empty row for a level that the table lacks.
    const PlayerStatusMaster& Get(PLAYER_STATUS_TYPE type, int lv) const;
    const PlayerStatusMaster& GetFromString(std::string_view type, int lv) const;
    int GetMaxLv(PLAYER_STATUS_TYPE type) const;

private:
    std::map<PLAYER_STATUS_TYPE, std::map<int, const PlayerStatusMaster*>> levelsByType;
};
