/*
 * Keeps how many of each item the player holds and turns them into battle effects. Counts and
 * last-use times are saved under keys built from the item id, and a UserItemData is worked out
 * afresh from them and the master row. ExecItem spends an item, stamps its use and acts by
 * item_type. OnCreate rebuilds the booster and timed effects from the save, and Update repeats the
 * timed pass about once a second while isExistUsingItem is set.
 */
#include "collection/item/item_manager.h"

#include <algorithm>

#include "battle/prestige/prestage_record.h"
#include "battle/skill/skill_manager.h"
#include "battle/stage/stage_save.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "foundation/save/save_wrapper.h"
#include "quests/log/log_manager.h"

namespace {

constexpr Seconds checkInterval = 1s;
constexpr auto source = StatusEffect::FROM_TYPE::ITEM;

std::string CountKey(int itemId) {
    return "ITEM_HAVE_NUM_SAVE_KEY_" + std::to_string(itemId);
}

std::string LastUseKey(int itemId) {
    return "ITEM_LAST_USE_DATE_SAVE_KEY" + std::to_string(itemId);
}

// Adds in 64 bits, so that no int change can overflow before the clamp. With 98 held, adding 5
// gives 103 and stores 99; with 2 held, taking 5 gives -3 and stores 0.
void ChangeCount(int itemId, std::int64_t change) {
    const std::int64_t count = ItemManager::GetItemHaveNum(itemId) + change;
    SaveWrapper::SetInt(CountKey(itemId),
                        static_cast<int>(std::clamp<std::int64_t>(count, 0, ItemManager::maxHaveNum)));
}

// Goes by the enumerator's name: an effect type whose name starts with EXEC acts once on use and
// is kept out of the timed effects.
bool IsInstant(const EffectData& effect) {
    return EnumName(effect.effect_type).starts_with("EXEC");
}

bool WouldBeWasted(const EffectData& effect) {
    switch (effect.effect_type) {
    case EffectType::EXEC_ALL_SKILL_RECOVER: return SkillManager::Instance().GetAllSkillChargeRemainSec() <= 0;
    case EffectType::EXEC_PRESTAGE_TIME_RECOVER: return PrestageRecord::GetPrestageRemainSec() <= 0;
    case EffectType::EXEC_KILL_ENEMY: return !StageSave::IsExistEnemy();
    // Other effects never block an item, so one with timed effects alone can be used again while
    // it runs.
    default: return false;
    }
}

} // namespace

int ItemManager::GetItemHaveNum(int itemId) {
    return SaveWrapper::GetInt(CountKey(itemId));
}

void ItemManager::AddItemHaveNum(int itemId, int addNum) {
    ChangeCount(itemId, addNum);
}

void ItemManager::MinusItemHaveNum(int itemId, int minusNum) {
    // Widened before the minus sign, since the lowest int has no positive counterpart in 32 bits.
    ChangeCount(itemId, -std::int64_t{minusNum});
}

UserItemData ItemManager::GetUserItemData(int itemId) {
    const ItemMaster& row = ItemMasterManager::Instance().Get(itemId);
    const int haveNum = GetItemHaveNum(itemId);
    UserItemData item{row, haveNum, GetItemPrice(row, haveNum),
                      EffectMasterManager::Instance().GetEffectDataList(row.effect_id, haveNum)};
    // Effects share the item's one use time, and the longest decides. With effects of 30 and 60
    // seconds, 40 seconds after use, they leave -10 and 20, so 20 is kept. Once all have run out
    // the starting 0 stays.
    const double passed = GetPassedSecFromLastItemUseDate(itemId);
    for (const EffectData& effect : item.effectDataList) {
        if (effect.effect_sec > 0) item.remainEffectSec = std::max(item.remainEffectSec, effect.effect_sec - passed);
    }
    return item;
}

std::vector<UserItemData> ItemManager::GetAllUserItemData() {
    std::vector<UserItemData> items;
    for (const ItemMaster& row : ItemMasterManager::Instance().GetAll()) items.push_back(GetUserItemData(row.item_id));
    return items;
}

bool ItemManager::IsCanUseItemNow(int itemId) {
    return std::ranges::none_of(GetUserItemData(itemId).effectDataList, WouldBeWasted);
}

void ItemManager::ExecItem(int itemId, bool isUseCrystal) {
    if (!isUseCrystal) {
        if (GetItemHaveNum(itemId) <= 0) return;
        // Taken before the item is read below, so the effects in `item` are those for the count
        // that is left.
        MinusItemHaveNum(itemId, 1);
    }
    const UserItemData item = GetUserItemData(itemId);
    const std::string& kind = item.masterData.item_type;
    // Must come before UpdateItemUsingEffectState, which measures from this date: with the old
    // one, the effects just started could count as run out.
    UpdateLastItemUseDate(itemId);

    if (kind == "lv") {
        // For a crystal purchase this raises the level by one. For a held booster it puts back the
        // one taken above.
        AddItemHaveNum(itemId, 1);
        UpdateItemHavingEffectState();
    } else if (kind == "use") {
        for (const EffectData& effect : item.effectDataList) {
            if (IsInstant(effect)) StatusManager::Instance().ExecEffect(effect);
        }
        UpdateItemUsingEffectState();
        LogManager::AddLog(LogManager::ITEM_USE, 1, {.itemId = itemId});
    } else if (kind == "resource") {
        ResourceTableMasterManager::Instance().ExecGetResource(item.masterData.resource_table_id, true);
    }
}

std::optional<ResourceTableMaster> ItemManager::GetRandomItem(const ItemMaster& itemMaster, int decision) {
    if (itemMaster.item_type != "random") return {};
    const auto rows = ResourceTableMasterManager::Instance().GetList(itemMaster.resource_table_id);
    if (rows.empty()) return {};
    // A negative index draws at random. Others are capped at the last row, so 7 in a bundle of 3
    // gives index 2; the empty check above keeps size() - 1 from wrapping round.
    if (decision < 0) return Random::Instance().Pick(rows);
    return rows[std::min(static_cast<std::size_t>(decision), rows.size() - 1)];
}

std::optional<ResourceTableMaster> ItemManager::GetRandomMaterial(int itemId, int decision) {
    const auto row = GetRandomItem(ItemMasterManager::Instance().Get(itemId), decision);
    return row && row->resource_type == "MATERIAL" ? row : std::nullopt;
}

double ItemManager::GetPassedSecFromLastItemUseDate(int itemId) {
    return SaveWrapper::GetPassedSec(LastUseKey(itemId));
}

void ItemManager::UpdateLastItemUseDate(int itemId) {
    SaveWrapper::SetDateNow(LastUseKey(itemId));
}

void ItemManager::DebugAddItem() {
    for (const ItemMaster& row : ItemMasterManager::Instance().GetAll()) AddItemHaveNum(row.item_id, 1);
}

void ItemManager::OnCreate() {
    UpdateItemHavingEffectState();
    UpdateItemUsingEffectState();
}

void ItemManager::Update() {
    timer += Seconds(Time::Delta());
    if (timer < checkInterval) return;
    // Starts again from zero, dropping any excess, so passes are at least a second apart.
    timer = {};
    if (isExistUsingItem) UpdateItemUsingEffectState();
}

void ItemManager::UpdateItemHavingEffectState() {
    for (const UserItemData& item : GetAllUserItemData()) {
        if (item.masterData.item_type != "lv" || item.haveNum <= 0) continue;
        StatusManager::Instance().AddEffectList(source, item.masterData.item_id, item.effectDataList);
    }
}

// Rebuilds the timed effects from the saved use dates, and records in isExistUsingItem whether
// Update has to go on checking.
void ItemManager::UpdateItemUsingEffectState() {
    isExistUsingItem = false;
    for (const UserItemData& item : GetAllUserItemData()) {
        if (item.masterData.item_type != "use") continue;
        const double passed = GetPassedSecFromLastItemUseDate(item.masterData.item_id);
        std::vector<EffectData> running = item.effectDataList;
        std::erase_if(running,
                      [passed](const EffectData& effect) { return IsInstant(effect) || effect.effect_sec <= passed; });
        // Called even when nothing is left, so the pass in which an effect runs out hands over a
        // list without it. Update stops only after that pass, once no item has a running effect.
        StatusManager::Instance().AddEffectList(source, item.masterData.item_id, running);
        isExistUsingItem |= !running.empty();
    }
}
