/*
 * Builds the widgets for one event: a poster with its look, dates, text and effects, followed by a
 * row for each of its orders. The rows take their goal and reward from the master table and their
 * progress from the user's data. A press on a row's claim button goes back to EventManager, which
 * does the paying.
 */
#include "quests/event/event_menu_container.h"

#include "battle/enemy/enemy_asset_master.h"
#include "battle/skill/skill_master.h"
#include "battle/status/effect_master.h"
#include "collection/servant/attribute_master.h"
#include "engine/animation/figure.h"
#include "engine/ui/showcase.h"
#include "engine/ui/ui.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/time/disp_time_string.h"
#include "quests/event/event_manager.h"
#include "quests/mission/order_menu_container.h"

namespace {

constexpr float guestZoom = 52;

/// The name of what the order's argument stands for, where its text needs one.
std::string ArgumentName(const EventOrderMaster& row) {
    using enum AttributeMaster::TYPE;
    const AttributeMasterManager& traits = AttributeMasterManager::Instance();
    // Kinds without a name to show give an empty string, which is still passed to the order's text
    // as its last argument.
    switch (row.order_type) {
    case EventOrderType::SKILL_USE_ID: return Text(SkillMasterManager::Instance().Get(row.order_type_arg).name_key);
    case EventOrderType::SERVANT_ATTACK_ATTRIBUTE: return traits.GetNameString(ATTRIBUTE, row.order_type_arg);
    case EventOrderType::SERVANT_ATTACK_BATTLE_TYPE: return traits.GetNameString(BATTLE_TYPE, row.order_type_arg);
    default: return {};
    }
}

// The claim callback holds its own copy of the order. A reference could dangle, because
// EventManager erases and adds entries when the calendar changes, while the row may still be on
// screen.
Widget& OrderRow(const UserEventOrderData& order) {
    const EventOrderMaster& row = EventOrderMasterManager::Instance().Get(order.group_id, order.order_id);
    return Make<OrderMenuContainer>(OrderView{
        .id = row.order_id,
        .title = Text(row.description_key, row.order_count, ArgumentName(row)),
        .count = order.count,
        .goal = row.order_count,
        .status = order.Status(),
        .rewardId = row.reward_resource_table_id,
        .claim = [order] { EventManager::Instance().OnRewardGetButtonClick(order.event_id, order.order_id); },
    });
}

/// The monster that the event brings, in a pool of light.
Widget& Guest(const EnemyAssetMaster& look) {
    Showcase& stand = ui::Showcase(guestZoom).Padding(0, theme.gapSmall);
    stand.Show(Make<Figure>(AssetBundleCache::Instance().LoadEnemy(look.prefab)));
    return ui::Stack(ui::Icon("Sprite/ui/glow", theme.iconHuge).Tint(theme.gold), stand).Size(theme.iconHuge);
}

Widget& Poster(const EventMaster& event) {
    const std::string dates = DispTimeString::GetDateStringFromToString(event.date_from, event.date_to);
    // The date line is switched off when there is no date text, so it shows no blank label.
    Box& words =
        ui::Lines(ui::Label(Text(event.title_key), theme.heading).Ink(theme.gold),
                  ui::Label(dates, theme.small).Active(!dates.empty()), ui::Label(Text(event.desc_key), theme.caption))
            .Grow();
    // Uses the same effect id and level 1 as EventManager does when it applies the effects, so the
    // poster and the effects in force agree. Change both together.
    for (const EffectData& effect : EffectMasterManager::Instance().GetEffectDataList(event.effect_id, 1)) {
        words.Add(ui::Label(effect.description, theme.caption).Ink(theme.good));
    }

    Box& poster = ui::Row();
    // Find gives a null pointer when no look has that group id; the poster then consists of the
    // words alone.
    const EnemyAssetMaster* look =
        EnemyAssetMasterManager::Instance().Find(&EnemyAssetMaster::group_id, event.enemy_asset_group_id);
    if (look) poster.Add(Guest(*look));
    return ui::Inset(poster.With(words));
}

} // namespace

EventMenuContainer::EventMenuContainer(const EventMaster& event, const std::vector<UserEventOrderData>& orders) {
    Box& column = Add(ui::Column(Poster(event)).Gap(theme.gapSmall));
    // The list covers the orders of several events, so it is filtered by event id. An event
    // without orders shows just its poster.
    for (const UserEventOrderData& order : orders) {
        if (order.event_id == event.event_id) column.Add(OrderRow(order));
    }
}
