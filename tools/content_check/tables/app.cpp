/*
 * Declares what must hold in the tables for adjust triggers, analytics events, config entries and
 * special dialogs. A rule is given one row and returns empty text when the row passes, or the
 * fault to report. Dialogs also refer to their own table, so one dialog can name another.
 */
#include "app/analytics/adjust_manager.h"
#include "app/analytics/adjust_master.h"
#include "app/analytics/analytics_event_master.h"
#include "app/config/config_master.h"
#include "app/pop_ups/special_dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "content_check/game_tables.h"

void DeclareAppTables(ContentCheck& check) {
    check.Table<AdjustMaster>().Unique("id").Rule<AdjustMaster>([](const AdjustMaster& row) {
        // ParseEnum gives an empty result for text that names no enumerator, so that is tested
        // first. An ORDER_CLEAR row with trigger_count 3 fails and one with 0 passes; the other
        // types may carry any count.
        const auto type = ParseEnum<AdjustManager::Type>(row.trigger_type);
        if (!type) return "unknown trigger_type";
        return type == AdjustManager::Type::ORDER_CLEAR && row.trigger_count != 0 ? "an order's count must be 0" : "";
    });
    check.Table<AnalyticsEventMaster>().Unique("event_name");
    check.Table<ConfigMaster>().Unique("type").Text("title_key").Sprite("icon_sprite", "resources_atlas");
    // Each Where narrows the reference after it: action_arg must be a dialog id only under
    // SHOW_NEXT, and reward_type_arg a bundle only under resource.
    check.Table<SpecialDialogMaster>()
        .Unique("id")
        .Sprite("image", "special_dialog")
        .Text("text_key")
        .Text("button_title_key_1")
        .Text("button_title_key_2")
        .RefersTo("skip_condition_key", "SpecialDialogMaster", "id")
        .Rule<SpecialDialogMaster>([](const SpecialDialogMaster& row) {
            if (!ParseEnum<SpecialDialogManager::TIMING_TYPE>(row.timing_type)) return "unknown timing_type";
            return ParseEnum<SpecialDialog::Template>(row.prefab) ? "" : "unknown prefab";
        })
        .Where("action_type", "SHOW_NEXT")
        .RefersTo("action_arg", "SpecialDialogMaster", "id")
        .Where("reward_type", "resource")
        .RefersTo("reward_type_arg", "ResourceTableMaster", "resource_table_id");
}
