#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/reminders/notification_channel_data.h"
#include "foundation/master/master_manager.h"

struct GachaMaster {
    /// The preview: a free draw that shows what would have come out, and grants nothing.
    bool IsCredit() const { return gacha_type == "credit"; }
    bool HasLevels() const { return gacha_lv_id != 0; }

    int gacha_id = 0;
    std::string bg_image;
    std::string title_key;
    std::string desc_key;
    /// "normal" costs crystals, "bounty" and "champion" a material; "tutorial", "beginner", "pack_gacha" and "credit"
    /// are free.
    std::string gacha_type;
    std::string condition_type;
    int condition_arg = 0;
    std::string date_from;
    std::string date_to;
    int gacha_menu_id = 0;
    int gacha_lv_id = 0;
    /// "all" shows the pickups side by side; anything else, one at a time.
    std::string display_type;
    int gacha_provide_rate_id = 0;
    int limit_id = 0;
    RECORD_FIELDS(gacha_id, bg_image, title_key, desc_key, gacha_type, condition_type, condition_arg, date_from,
                  date_to, gacha_menu_id, gacha_lv_id, display_type, gacha_provide_rate_id, limit_id)
};

using GachaList = std::vector<const GachaMaster*>;

using GachaMasterTable = MasterTable<GachaMaster>;

/// Which gachas there are, which are on offer now, and how many draws a limited one has left.
class GachaMasterManager final : public MasterManager<GachaMasterManager, GachaMasterTable> {
public:
    /// An empty row for an unknown id.
    const GachaMaster& Get(int gachaId) const { return FindOrDefault(&GachaMaster::gacha_id, gachaId); }
    /// Those of a type that are open and not used up.
    GachaList GetAvailableList(std::string_view type) const;
    /// Those of a type that have not begun, or have ended.
    GachaList GetNotAvailableList(std::string_view type) const;

    /// Counts one draw, however many pulls it made.
    void AddLimitCount(int gachaId) const;
    /// 0 for a gacha without a limit.
    int GetRemainCount(int gachaId) const;

    std::vector<NotificationChannelData> GetGachaEndNotifactionList() const;
    /// The next five.
    std::vector<NotificationChannelData> GetGachaStartNotifactionList() const;
};

/// One draw button.
struct GachaMenuMaster {
    int gacha_menu_id = 0;
    std::string name_key;
    std::string image;
    /// The pulls that one draw makes.
    int gacha_count = 0;
    int price = 0;
    int gacha_contents_id = 0;
    /// With "rarity", the first `guarantee_count` pulls have at least the rarity `guarantee_arg`.
    std::string guarantee_type;
    int guarantee_arg = 0;
    int guarantee_count = 0;
    RECORD_FIELDS(gacha_menu_id, name_key, image, gacha_count, price, gacha_contents_id, guarantee_type, guarantee_arg,
                  guarantee_count)
};

using GachaMenuList = std::vector<const GachaMenuMaster*>;

using GachaMenuMasterTable = MasterTable<GachaMenuMaster>;

class GachaMenuMasterManager final : public MasterManager<GachaMenuMasterManager, GachaMenuMasterTable> {
public:
    GachaMenuList GetListFromGachaMenuId(int menuId) const { return Where(&GachaMenuMaster::gacha_menu_id, menuId); }
};

/// How many draws a player may ever make.
struct GachaLimitMaster {
    int limit_id = 0;
    int limit_count = 0;
    RECORD_FIELDS(limit_id, limit_count)
};

using GachaLimitMasterTable = MasterTable<GachaLimitMaster>;

class GachaLimitMasterManager final : public MasterManager<GachaLimitMasterManager, GachaLimitMasterTable> {
public:
    /// Null stands for no limit.
    const GachaLimitMaster* Get(int limitId) const { return Find(&GachaLimitMaster::limit_id, limitId); }
};
