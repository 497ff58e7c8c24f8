#pragma once

#include <map>

#include "engine/core/record.h"
#include "engine/scene/singleton_component.h"

class Button;
class Sprite;
struct AlchemyContentMaster;
struct ResourceTableMaster;

/// How often each item was exchanged in one period.
struct AlchemyShopData {
    int _masterId = 0;
    std::map<int, int> _exchangeCount;
    RECORD_FIELDS(_masterId, _exchangeCount)

    int GetId() const { return _masterId; }
    /// Another period starts the counts again.
    void SetId(int periodId);
    int GetCount(int itemId) const;
    void AddCount(int itemId) { ++_exchangeCount[itemId]; }
    bool IsExchangeable(int itemId, int limit) const { return limit == 0 || GetCount(itemId) < limit; }
};

/// An exchange counter whose stock changes with the period. Its button joins the battle screen once the player has come
/// far enough in the default dungeon.
class AlchemyShopManager final : public SingletonComponent<AlchemyShopManager> {
public:
    static constexpr const char* DATA_NAME = "AL_SH";
    static constexpr const char* STAGE_STATE_FLAG_NAME = "ALCHEMY_SHOP";

    void UpdateShopButton();
    void OpenShop();
    bool IsOpen() const { return isOpen; }

    int GetCount(int itemId) const { return _data.GetCount(itemId); }
    /// A limit of 0 is none.
    bool IsExchangeable(int itemId, int limit) const { return _data.IsExchangeable(itemId, limit); }
    /// Pays, counts and grants; nothing happens when the item is used up or cannot be paid for.
    void Exchange(const AlchemyContentMaster& item);
    /// Only counts.
    void ExchangeItem(int itemId);

    static Sprite GetShopCostSprite(const ResourceTableMaster& cost);

private:
    void OnCreate() override;
    void OnStart() override { UpdateShopButton(); }

    AlchemyShopData _data;
    bool isOpen = false;
    Handle<Button> _shopButton;
};
