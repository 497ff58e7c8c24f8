#pragma once

#include <optional>
#include <vector>

#include "battle/status/effect_data.h"
#include "collection/item/item_master.h"
#include "engine/scene/singleton_component.h"
#include "foundation/resources/resource_table_master.h"

/// An item as the player has it now. It is never saved.
struct UserItemData {
    ItemMaster masterData;
    int haveNum = 0;
    int price = 0;
    /// At the level of `haveNum`.
    std::vector<EffectData> effectDataList;
    /// Of the longest effect that is running.
    double remainEffectSec = 0;
};

/// The player's items, and their effects on the battle. Counts and last uses live in the save, so a timed effect runs
/// on through scene changes and restarts. A booster that is added as a gift applies from the next scene on.
class ItemManager final : public SingletonComponent<ItemManager> {
public:
    static constexpr int maxHaveNum = 99;

    static int GetItemHaveNum(int itemId);
    /// Both keep the count between 0 and `maxHaveNum`.
    static void AddItemHaveNum(int itemId, int addNum);
    static void MinusItemHaveNum(int itemId, int minusNum);
    static bool IsMaxHaveNum(int itemId) { return GetItemHaveNum(itemId) >= maxHaveNum; }

    static UserItemData GetUserItemData(int itemId);
    static std::vector<UserItemData> GetAllUserItemData();
    static int GetItemPrice(const ItemMaster& itemMaster, int haveNum) {
        return itemMaster.price + haveNum * itemMaster.price_coef;
    }

    /// False when one of its instant effects would come to nothing.
    static bool IsCanUseItemNow(int itemId);
    /// Uses one that is held or, with `isUseCrystal`, one that the caller has just charged for.
    void ExecItem(int itemId, bool isUseCrystal);

    /// The row of a "random" item's bundle at that index, or any of them for a negative one. The caller grants it.
    static std::optional<ResourceTableMaster> GetRandomItem(const ItemMaster& itemMaster, int decision = -1);
    /// The same by id, and only if that row is a material: all that an item can drop on the playfield.
    static std::optional<ResourceTableMaster> GetRandomMaterial(int itemId, int decision = -1);

    static double GetPassedSecFromLastItemUseDate(int itemId);
    static void UpdateLastItemUseDate(int itemId);

    static void DebugAddItem();

private:
    void OnCreate() override;
    void Update() override;

    static void UpdateItemHavingEffectState();
    void UpdateItemUsingEffectState();

    bool isExistUsingItem = false;
    Seconds timer{};
};
