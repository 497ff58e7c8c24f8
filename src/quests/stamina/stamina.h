#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "quests/stamina/life_manager.h"

/// One type of stamina with its limits, as its owner reads them from the constants.
struct Stamina {
    std::string type;
    int max = 0;
    int intervalMin = 0;

    /// With the units that have come back.
    int Current() const { return LifeManager::UpdateAndGetCurrentLife(type, max, intervalMin); }
    bool IsFull() const { return Current() >= max; }
    /// Means nothing while it is full.
    Seconds TimeToNext() const {
        return LifeManager::GetNextLifeRecoverDate(type, intervalMin) - Clock::Instance().Now();
    }
    double SecondsToFull() const { return LifeManager::GetAllLifeRecoverRemainSec(type, max, intervalMin); }

    void Use(int count = 1) const { LifeManager::UseCurrentLife(type, max, count); }
    void DebugRecover() const { LifeManager::DebugRecoverLife(type, max); }
};

/// The price of something that doubles with each purchase. It stops at the greatest int.
int DoubledPrice(int base, int purchases);

/// Asks whether to spend crystals. On a yes that the wallet still covers they are spent, and `onPaid` runs.
void OfferForCrystals(int price, std::string body, std::string buttonTitle, std::function<void()> onPaid);

/// Runs `then` at once, or after a warning when the event that stamina is about to be bought for ends within minutes.
void ExecLifeRecoverTimeLimitConfirmation(DateTime eventEnd, std::function<void()> then);

/// Sells one unit for a hard quest or a bounty, after that warning. `onBought` counts the purchase and redraws.
void OfferEventStamina(const Stamina& stamina, int price, DateTime eventEnd, std::function<void()> onBought);
