#pragma once

#include <functional>
#include <string>

#include "engine/ui/ui.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"

struct ResourceKind;

/// One reward or cost: an icon in a well with a count below it. Unless it has details to show, taps pass through it.
/// Materials, servants and the like are given by id; what is unknown leaves it as it was.
class ResourceContainer : public Button {
public:
    enum class SIZE { NORMAL, LARGE };
    /// The side of a normal one's well, for an icon that stands in a row of them.
    static constexpr float normalSide = 72;

    explicit ResourceContainer(SIZE size = SIZE::NORMAL);
    /// Not in the scene yet.
    static ResourceContainer& CreateInstance(SIZE size = SIZE::NORMAL) { return Make<ResourceContainer>(size); }

    /// The type may be in either case.
    ResourceContainer& SetResourceTableData(const ResourceTableMaster& row, bool showDetail = true);
    ResourceContainer& SetResourceData(const ResourceData& data) { return SetResourceTableData(data.AsRow()); }

    /// Below the icon goes: that amount, the amount held, the name, or nothing.
    ResourceContainer& SetGameMoneyGetData(GameMoney::TYPE currency, const BigInt& amount);
    ResourceContainer& SetGameMoneyHaveData(GameMoney::TYPE currency);
    ResourceContainer& SetGameMoneyNameData(GameMoney::TYPE currency);
    ResourceContainer& SetGameMoneyData(GameMoney::TYPE currency);
    ResourceContainer& SetMaterialGetData(int materialId, int count) { return Display("MATERIAL", materialId, count); }
    ResourceContainer& SetMaterialHaveData(int materialId);
    ResourceContainer& SetMaterialNameData(int materialId);
    ResourceContainer& SetMaterialData(int materialId) { return SetMaterialGetData(materialId, 0).SetText(""); }

    ResourceContainer& SetServantGetData(int servantId) { return Display("SERVANT", servantId, 1); }
    ResourceContainer& SetArtifactGetData(int artifactId) { return Display("ARTIFACT", artifactId, 1); }
    ResourceContainer& SetTitleData(int titleId) { return Display("TITLE", titleId, 1); }
    ResourceContainer& SetStampData(int stampId) { return Display("STAMP", stampId, 1); }

    ResourceContainer& SetNum(int count) { return SetText(std::to_string(count)); }
    /// Abbreviated.
    ResourceContainer& SetNum(const BigInt& amount);
    ResourceContainer& SetText(std::string text);
    ResourceContainer& SedImage(Sprite sprite);
    /// Replaces what a tap does; with no action, taps pass through again.
    ResourceContainer& SetTapAction(std::function<void()> action);

    /// The material that it last showed.
    int GetId() const { return id; }
    /// The square, for marks and effects.
    Widget& Well() { return *well; }

protected:
    ResourceContainer& Display(const std::string& type, int typeArg, const BigInt& count);

    /// The well and the count; subclasses add lines to it.
    Handle<Box> lines;

private:
    Handle<Widget> well;
    Handle<Image> backdropImage;
    Handle<Image> iconImage;
    Handle<Image> frameImage;
    Handle<Label> numText;
    int id = 0;
};

/// A material on sale, with its price below.
class ResourceContainerCost final : public ResourceContainer {
public:
    ResourceContainerCost();
    static ResourceContainerCost& CreateInstance() { return Make<ResourceContainerCost>(); }

    void SetMaterialPurchaseCostData(int materialId, int count, int price, GameMoney::TYPE currency,
                                     std::function<void()> onTap);

private:
    Handle<Image> costImage;
    Handle<Label> costText;
};

/// A cost: how many are needed, and below that how many are held, in red when they are too few.
class ResourceContainerSubText final : public ResourceContainer {
public:
    ResourceContainerSubText();
    static ResourceContainerSubText& CreateInstance() { return Make<ResourceContainerSubText>(); }

    ResourceContainerSubText& SetResourceTableRequireData(const ResourceTableMaster& row);

private:
    Handle<Label> numSubText;
};
