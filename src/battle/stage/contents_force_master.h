#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// Something that a stage brings without a draw, usually to introduce it.
struct ContentsForceMaster {
    int id = 0;
    /// "pop" with the type "video_box", "inst_box" or "share_box"; "enemy" with "gold", "metal" or "rare".
    std::string category;
    std::string type;
    int dungeon_id = 0;
    /// The lowest prestige count at which it applies.
    int prestage = 0;
    int stage = 0;
    /// How often it may ever fire; 0 is every time.
    int exec_num = 0;
    RECORD_FIELDS(id, category, type, dungeon_id, prestage, stage, exec_num)
};

using ContentsForceMasterTable = MasterTable<ContentsForceMaster>;

class ContentsForceMasterManager final : public MasterManager<ContentsForceMasterManager, ContentsForceMasterTable> {
public:
    /// The rows that are due and not used up. Whoever fires one counts it.
    std::vector<const ContentsForceMaster*> GetList(int dungeonId, int stage, int prestageCount,
                                                    std::string_view category) const;
    static int GetExecCount(int id);
    static void IncrementExecCount(int id);
};
