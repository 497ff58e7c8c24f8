/*
 * Declares the checks for daily, beginner, achievement and event missions and for collaborations.
 * The first four share a set of checks from OrderTable, to which each adds its own keys and
 * references. Collaboration orders are declared apart, since they name their reward by a text and
 * not by a bundle. Events point to a group of orders and may limit their dates.
 */
#include "content_check/game_tables.h"
#include "quests/achievement/achieve_master.h"
#include "quests/beginner/beginner_mission_master.h"
#include "quests/collaboration/collaboration_order_manager.h"
#include "quests/daily/daily_order_master.h"
#include "quests/event/event_master.h"

namespace {

// Row must have an order_count member, and its table the two columns named below. The common
// checks are added first and the rules come back by reference, so a caller can chain on what is
// special to its table. A mission with a count of 0 is refused.
template <class Row>
TableRules& OrderTable(ContentCheck& check) {
    TableRules& rules = check.Table<Row>();
    return rules.Text("description_key")
        .RefersTo("reward_resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<Row>([](const Row& row) { return row.order_count > 0 ? "" : "order_count must be above 0"; });
}

void DeclareCollaborationTables(ContentCheck& check) {
    check.Table<CollaborationEventMaster>()
        .Unique("event_id")
        .Text("application_short_name_key")
        .Text("application_long_name_key")
        .Text("notice_text_key");
    // The two keys are separate: order_id is unique in the whole table, while a trigger_id is
    // unique only within its event. Trigger 1 may thus appear in events 1 and 2, but not twice in
    // event 1.
    check.Table<CollaborationEventOrderMaster>()
        .Unique("order_id")
        .Unique("event_id", "trigger_id")
        .RefersTo("event_id", "CollaborationEventMaster", "event_id")
        .Text("description_key")
        .Text("reward_name_key")
        .Rule<CollaborationEventOrderMaster>([](const CollaborationEventOrderMaster& row) {
            return ParseEnum<CollaborationOrderManager::ORDER_TYPE>(row.order_type) ? "" : "unknown order_type";
        });
}

} // namespace

void DeclareMissionTables(ContentCheck& check) {
    DeclareCollaborationTables(check);
    OrderTable<DailyOrderMaster>(check).Unique("order_id");
    // Besides its own id, an achievement holds one place in a series, so a rank may occur only
    // once in each achieve_group_id.
    OrderTable<AchieveMaster>(check).Unique("order_id").Unique("achieve_group_id", "rank");
    OrderTable<BeginnerMissionMaster>(check)
        .Unique("mission_id")
        .RefersTo("reward_gacha_id", "GachaMaster", "gacha_id");
    // An order_id may recur in another group. The order_type decides what order_type_arg points
    // to, and only the two types named here get a reference.
    OrderTable<EventOrderMaster>(check)
        .Unique("group_id", "order_id")
        .Where("order_type", "DEFEAT_ENEMY_ASSET_GROUP_ID")
        .RefersTo("order_type_arg", "EnemyAssetMaster", "group_id")
        .Where("order_type", "SKILL_USE_ID")
        .RefersTo("order_type_arg", "SkillMaster", "skill_id");
    check.Table<EventMaster>()
        .Unique("event_id")
        .Text("title_key")
        .Text("desc_key")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .RefersTo("event_order_group_id", "EventOrderMaster", "group_id")
        .RefersTo("enemy_asset_group_id", "EnemyAssetMaster", "group_id")
        .Rule<EventMaster>([](const EventMaster& row) {
            // An event without date_to is open-ended and passes whatever its start. Otherwise the
            // dates are compared as text, so "12/28" to "01/04" fails, and so do two equal dates.
            return row.date_to.empty() || row.date_from < row.date_to ? "" : "a window cannot cross New Year";
        });
}
