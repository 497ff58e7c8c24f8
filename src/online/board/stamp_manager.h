#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// A picture to post on the boards.
struct StampMaster {
    static constexpr int openToAll = 1;

    int stamp_id = 0;
    /// A sprite of the bundle "stamp".
    std::string image_name;
    /// Anything but `openToAll` must be owned.
    int use_type = 0;
    /// Paid in its place to a player who owns it; 0 for nothing.
    int duplicate_reward_id = 0;
    RECORD_FIELDS(stamp_id, image_name, use_type, duplicate_reward_id)
};

using StampMasterTable = MasterTable<StampMaster>;

class StampMasterManager final : public MasterManager<StampMasterManager, StampMasterTable> {
public:
    /// Null when there is no such stamp.
    const StampMaster* Get(int stampId) const { return Find(&StampMaster::stamp_id, stampId); }
    const std::vector<StampMaster>& GetAll() const { return All(); }
};

/// The stamps that the player has received. The save holds the only copy, so a restore or a wipe takes effect at once.
class StampManager final {
public:
    StampManager() = delete;

    static bool HasStamp(int stampId);
    static void AddStamp(int stampId);
    /// Those open to all and those owned, in table order.
    static std::vector<const StampMaster*> GetAvailableStamps();
};
