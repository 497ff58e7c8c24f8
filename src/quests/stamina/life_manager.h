#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// The saved counters of stamina ("life"), one per type, which refill with the device's clock. It knows no type
/// itself: the caller gives the maximum and the minutes per unit, which `Stamina` keeps together.
class LifeManager final {
public:
    LifeManager() = delete;

    static std::string GetCurrentLifeSaveKey(std::string_view type);
    static std::string GetLastLifeUseDateSaveKey(std::string_view type);

    /// As saved, without the units that have come back since. A new player starts full.
    static int GetCurrentLife(std::string_view type, int maxNum);
    static void SetCurrentLife(std::string_view type, int maxNum, int currentLife);
    /// The moment from which the next unit is counted.
    static DateTime GetLastLifeUseDate(std::string_view type);
    static void SetLastLifeUseDate(std::string_view type, DateTime date);

    /// Adds a unit for each whole interval that has passed; the rest of the time carries over.
    static void UpdateCurrentLifeCommon(std::string_view type, int maxNum, int intervalMin);
    static int UpdateAndGetCurrentLife(std::string_view type, int maxNum, int intervalMin);
    /// Means nothing while the counter is full.
    static DateTime GetNextLifeRecoverDate(std::string_view type, int intervalMin);
    static double GetAllLifeRecoverRemainSec(std::string_view type, int maxNum, int intervalMin);

    /// Neither disturbs a recovery that is under way.
    static void UseCurrentLife(std::string_view type, int maxNum, int useNum);
    static void RecoverCurrentLife(std::string_view type, int maxNum, int recoverNum);

    static void DebugRecoverLife(std::string_view type, int maxNum);
};
