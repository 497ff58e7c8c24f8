#pragma once

#include "foundation/master/master_manager.h"

/// One step of the return bonus. The table ascends in time.
struct ReturnBonusMaster {
    /// Since the last claim.
    double sec = 0;
    int coin = 0;
    RECORD_FIELDS(sec, coin)
};

using ReturnBonusMasterTable = MasterTable<ReturnBonusMaster>;

class ReturnBonusMasterManager final : public MasterManager<ReturnBonusMasterManager, ReturnBonusMasterTable> {
public:
    struct Accrual {
        int coins = 0;
        /// Until the first step while none is reached, and else until the last; 0 once the bonus is full.
        double remainSec = 0;
    };

    /// The first step pays only when it is complete, and each later one as it goes.
    Accrual Accrue(double passedSec) const;
    int TotalCoins() const;
    double SecToFull() const;
};
