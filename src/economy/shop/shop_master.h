/*
 * Defines the rows of three tables, for shop items, season packs and special packs, with a manager
 * to search each. The lookups treat a missing key in two ways: those that return a pointer give
 * null, while those that return a reference cannot tell the caller that nothing matched.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "foundation/master/master_manager.h"
#include "foundation/time/date_util.h"

/// An item listed under one of the shop's tabs.
struct ShopMaster {
    int shop_id = 0;
    std::string type;
    int type_id = 0;
    /// A `ShopManager::TAB_TYPE`.
    int tab_type = 0;
    std::string date_from;
    std::string date_to;
    RECORD_FIELDS(shop_id, type, type_id, tab_type, date_from, date_to)
};

using ShopMasterTable = MasterTable<ShopMaster>;

class ShopMasterManager final : public MasterManager<ShopMasterManager, ShopMasterTable> {
public:
    const ShopMaster& Get(int shopId) const { return FindOrFirst(&ShopMaster::shop_id, shopId); }
    // The pointers lead into the loaded table, which a content download replaces, so use them at
    // once and do not store them.
    std::vector<const ShopMaster*> GetActiveList() const {
        return Where([](const ShopMaster& row) { return DateUtil::IsAvailableDate(row); });
    }
    const std::vector<ShopMaster>& GetAll() const { return All(); }
};

/// What a "season" pack holds in one month of the year.
struct IAPSeasonPackMaster {
    // Compared with `Month()` of the clock, so it must count months in the same way.
    int month = 0;
    std::string title_key;
    int resource_table_id = 0;
    RECORD_FIELDS(month, title_key, resource_table_id)
};

using IAPSeasonPackMasterTable = MasterTable<IAPSeasonPackMaster>;

class IAPSeasonPackMasterManager final : public MasterManager<IAPSeasonPackMasterManager, IAPSeasonPackMasterTable> {
public:
    const IAPSeasonPackMaster* Get(int month) const { return Find(&IAPSeasonPackMaster::month, month); }
    // The month is that of `Clock`, read anew at each call, so the result changes when the month
    // does.
    const IAPSeasonPackMaster& GetCurrentMonthData() const {
        return FindOrFirst(&IAPSeasonPackMaster::month, Clock::Instance().Now().Month());
    }
};

/// A bundle, one free draw of a gacha, or both; 0 stands for none.
struct SpecialPackMaster {
    int id = 0;
    int resource_id = 0;
    int gacha_id = 0;
    std::string title_key;
    std::string text_key;
    std::string image;
    RECORD_FIELDS(id, resource_id, gacha_id, title_key, text_key, image)
};

using SpecialPackMasterTable = MasterTable<SpecialPackMaster>;

class SpecialPackMasterManager final : public MasterManager<SpecialPackMasterManager, SpecialPackMasterTable> {
public:
    // Null for an unknown id, so check it before reading the pack.
    const SpecialPackMaster* GetById(int id) const { return Find(&SpecialPackMaster::id, id); }
};
