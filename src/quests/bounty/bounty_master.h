#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "foundation/master/master_manager.h"

struct NotificationChannelData;

/// One bounty event: a dated hunt, with the groups of the other tables that its wanted enemies are drawn from.
struct BountyMaster {
    bool IsOpen() const;

    int bounty_id = 0;
    std::string date_from;
    std::string date_to;
    std::string title_key;
    std::string image;
    int team_max_user = 0;
    int dungeon_id = 0;
    int rank_group_id = 0;
    int rank_up_group_id = 0;
    int enemy_group_id = 0;
    int reward_group_id = 0;
    /// Either is 0 when the event has no such rewards.
    int ranking_reward_table_id = 0;
    int team_score_reward_table_id = 0;
    /// The team's rewards are paid only to a player who has defeated this many.
    int team_score_reward_get_under_defeat_num = 0;
    bool is_available = false;
    RECORD_FIELDS(bounty_id, date_from, date_to, title_key, image, team_max_user, dungeon_id, rank_group_id,
                  rank_up_group_id, enemy_group_id, reward_group_id, ranking_reward_table_id,
                  team_score_reward_table_id, team_score_reward_get_under_defeat_num, is_available)
};

using BountyMasterTable = MasterTable<BountyMaster>;

class BountyMasterManager final : public MasterManager<BountyMasterManager, BountyMasterTable> {
public:
    const std::vector<BountyMaster>& GetAll() const { return All(); }
    const BountyMaster& Get(int bountyId) const { return FindOrDefault(&BountyMaster::bounty_id, bountyId); }
    /// Both leave out the events that are switched off.
    std::vector<const BountyMaster*> GetAvailableDateList() const;
    std::vector<const BountyMaster*> GetNotAvailableDateList() const;
    /// Now, for an event without an end.
    DateTime GetEndDateTimeFromBountyId(int bountyId) const;
    /// The event that ended last, this year or the year before; the default row when there is none.
    const BountyMaster& GetLastBountyMaster() const;

    std::vector<NotificationChannelData> GetBountyEndNotifactionList() const;
    std::vector<NotificationChannelData> GetBountyStartNotifactionList() const;
};

/// The strength and the worth of a wanted enemy. Ranks count from 0, and are shown as a level from 1.
struct BountyRankMaster {
    int group_id = 0;
    BigInt hp;
    int rank = 0;
    int base_point = 0;
    RECORD_FIELDS(group_id, hp, rank, base_point)
};

using BountyRankMasterTable = MasterTable<BountyRankMaster>;

class BountyRankMasterManager final : public MasterManager<BountyRankMasterManager, BountyRankMasterTable> {
public:
    const std::vector<BountyRankMaster>& GetAll() const { return All(); }
    const BountyRankMaster& Get(int groupId, int rank) const {
        return FindOrDefault(&BountyRankMaster::group_id, groupId, &BountyRankMaster::rank, rank);
    }
    int GetMaxRank(int groupId) const;
};

/// The ranks gained by a win within so many seconds. A group lists the shortest time first.
struct BountyRankUpMaster {
    int group_id = 0;
    int battle_sec = 0;
    int up_rank = 0;
    RECORD_FIELDS(group_id, battle_sec, up_rank)
};

using BountyRankUpMasterTable = MasterTable<BountyRankUpMaster>;

class BountyRankUpMasterManager final : public MasterManager<BountyRankUpMasterManager, BountyRankUpMasterTable> {
public:
    const std::vector<BountyRankUpMaster>& GetAll() const { return All(); }
    int GetUpRank(int groupId, float battleSec) const;
};

/// A kind of wanted enemy.
struct BountyEnemyMaster {
    bool IsHourly() const { return hour_from != 0 || hour_to != 0; }

    int group_id = 0;
    int enemy_id = 0;
    /// Of the player.
    int rank_min = 0;
    /// The hours of the event in which it is drawn, the last excluded; both 0 for always.
    int hour_from = 0;
    int hour_to = 0;
    std::string hour_message_key;
    int weight = 0;
    int rarity = 0;
    int enemy_asset_group_id = 0;
    int text_group_id = 0;
    std::string bgm;
    float point_coef = 0;
    std::vector<std::string> main_reward_category_list;
    int sub_reward_per = 0;
    std::vector<std::string> sub_reward_category_list;
    /// In force during its battle.
    int effect_id = 0;
    RECORD_FIELDS(group_id, enemy_id, rank_min, hour_from, hour_to, hour_message_key, weight, rarity,
                  enemy_asset_group_id, text_group_id, bgm, point_coef, main_reward_category_list, sub_reward_per,
                  sub_reward_category_list, effect_id)
};

using BountyEnemyMasterTable = MasterTable<BountyEnemyMaster>;

/// Here and for looks and texts, the table's first row stands in when no row suits, so no list is empty.
class BountyEnemyMasterManager final : public MasterManager<BountyEnemyMasterManager, BountyEnemyMasterTable> {
public:
    const std::vector<BountyEnemyMaster>& GetAll() const { return All(); }
    const BountyEnemyMaster& Get(int groupId, int enemyId) const {
        return FindOrFirst(&BountyEnemyMaster::group_id, groupId, &BountyEnemyMaster::enemy_id, enemyId);
    }
    std::vector<const BountyEnemyMaster*> GetListFromRankAndPassedHour(int groupId, int rank, int passedHour) const;
    std::vector<std::string> GetHourEnemyNoticeKeyListFromRankAndPassedHour(int groupId, int rank,
                                                                            int passedHour) const;
};

/// A look: that of a servant, or for any other type that of a boss whom the player has met.
struct BountyEnemyAssetGroupMaster {
    static constexpr std::string_view servantType = "servant";

    int group_id = 0;
    std::string enemy_type;
    /// Which servant.
    int enemy_type_arg = 0;
    int weight = 0;
    RECORD_FIELDS(group_id, enemy_type, enemy_type_arg, weight)
};

using BountyEnemyAssetGroupMasterTable = MasterTable<BountyEnemyAssetGroupMaster>;

class BountyEnemyAssetGroupMasterManager final
    : public MasterManager<BountyEnemyAssetGroupMasterManager, BountyEnemyAssetGroupMasterTable> {
public:
    const std::vector<BountyEnemyAssetGroupMaster>& GetAll() const { return All(); }
    std::vector<const BountyEnemyAssetGroupMaster*> GetListFromGroupId(int groupId) const;
};

/// A "name", whose [p1] is the look's own, or a "crime".
struct BountyTextGroupMaster {
    int group_id = 0;
    std::string text_type;
    std::string text_key;
    RECORD_FIELDS(group_id, text_type, text_key)
};

using BountyTextGroupMasterTable = MasterTable<BountyTextGroupMaster>;

class BountyTextGroupMasterManager final
    : public MasterManager<BountyTextGroupMasterManager, BountyTextGroupMasterTable> {
public:
    const std::vector<BountyTextGroupMaster>& GetAll() const { return All(); }
    std::vector<const BountyTextGroupMaster*> GetListFromTypeAndGroupId(std::string_view type, int groupId) const;
};

/// A reward that may be put on a wanted enemy's head.
struct BountyRewardGroupMaster {
    int group_id = 0;
    std::string category;
    /// The player's ranks, the last excluded.
    int rank_min = 0;
    int rank_max = 0;
    std::string resource_type;
    int resource_type_arg = 0;
    int count = 0;
    RECORD_FIELDS(group_id, category, rank_min, rank_max, resource_type, resource_type_arg, count)
};

using BountyRewardGroupMasterTable = MasterTable<BountyRewardGroupMaster>;

class BountyRewardGroupMasterManager final
    : public MasterManager<BountyRewardGroupMasterManager, BountyRewardGroupMasterTable> {
public:
    const std::vector<BountyRewardGroupMaster>& GetAll() const { return All(); }
    std::vector<const BountyRewardGroupMaster*> GetListFromCategoryAndRank(int groupId,
                                                                           const std::vector<std::string>& categoryList,
                                                                           int rank) const;
};
