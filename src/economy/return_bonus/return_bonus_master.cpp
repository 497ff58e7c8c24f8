/*
 * Works out the coins gathered after a given time, the wait until the next mark, and the totals of
 * the step table.
 */
#include "economy/return_bonus/return_bonus_master.h"

#include <algorithm>

// With steps of 10 coins at 3600 s and 20 at 7200 s, 5400 s gives 10 + 10 coins and 1800 s
// remaining, while 1800 s gives none and 1800 s to the first step.
ReturnBonusMasterManager::Accrual ReturnBonusMasterManager::Accrue(double passedSec) const {
    int coins = 0;
    double previousSec = 0;
    for (const ReturnBonusMaster& step : All()) {
        if (passedSec >= step.sec) {
            coins += step.coin;
        } else if (previousSec == 0) {
            return {coins, step.sec - passedSec};
        } else if (passedSec > previousSec) {
            coins += static_cast<int>((passedSec - previousSec) / (step.sec - previousSec) * step.coin);
        }
        previousSec = step.sec;
    }
    return {coins, std::max(0.0, previousSec - passedSec)};
}

int ReturnBonusMasterManager::TotalCoins() const {
    int total = 0;
    for (const ReturnBonusMaster& step : All()) total += step.coin;
    return total;
}

double ReturnBonusMasterManager::SecToFull() const {
    double longest = 0;
    for (const ReturnBonusMaster& step : All()) longest = std::max(longest, step.sec);
    return longest;
}
