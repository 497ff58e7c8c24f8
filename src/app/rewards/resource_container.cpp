/*
 * Fills an icon well and the text below it for a reward, a cost or a currency. Resources given by
 * type and id go through `Display`, which looks up their `ResourceKind`; currencies go through
 * `SetGameMoneyData`. Both end in `SedImage` and `SetText`, and each setter overwrites the picture
 * and text of the one before, so a container can be reused. The two subclasses append a line of
 * their own to `lines`.
 */
#include "app/rewards/resource_container.h"

#include "app/effects/button_animation.h"
#include "app/rewards/resource_tips_dialog.h"
#include "engine/core/text.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/net/define.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/resources/resource_kind.h"

namespace {

constexpr float largeSide = 104;
constexpr float iconMargin = 0.11f; // of the side
/// An amount held that covers the price; one that falls short is in the warning colour.
constexpr const Color& numNormalColor = theme.white;

} // namespace

// The three images are stacked in drawing order: backdrop, icon, frame. The label starts inactive,
// as there is no text yet.
ResourceContainer::ResourceContainer(SIZE size) : Button(theme.bare) {
    const bool isLarge = size == SIZE::LARGE;
    const float side = isLarge ? largeSide : normalSide;
    well = ui::Stack(ui::Stack().Background(theme.iconFrame), backdropImage = ui::Image(), iconImage = ui::Image(),
                     frameImage = ui::Image());
    numText = ui::Label(isLarge ? theme.heading : theme.small).Centered().Active(false);
    Add(lines = ui::Lines(well->Size(side).AlignX(Align::Center), numText));
    Attach<ButtonAnimation>(ButtonAnimation::BUTTON_TYPE::ICON);
    // Without an action the container ignores taps from the start, until a setter supplies one.
    SetTapAction({});
}

ResourceContainer& ResourceContainer::Display(const std::string& type, int typeArg, const BigInt& count) {
    const ResourceKind kind = ResourceKind::Of(type, typeArg);
    // Leaving before anything is touched keeps the former picture, text and id together.
    if (!kind.IsKnown()) return *this;
    // Other types leave `id` alone, so after a servant it still names the last material.
    if (type == "MATERIAL") id = typeArg;
    Well().name = type + "_" + std::to_string(typeArg);
    // This has to come before the padding, backdrop and frame below, because `SedImage` resets all
    // three.
    SedImage(kind.icon());
    if (type == "SERVANT" || type == "ARTIFACT") iconImage->Padding(0); // a portrait fills the well
    backdropImage->SetSprite(kind.backdrop());
    frameImage->SetSprite(kind.frame());
    return SetText(kind.CountText(count));
}

ResourceContainer& ResourceContainer::SetResourceTableData(const ResourceTableMaster& row, bool showDetail) {
    // `Display` compares the type with upper-case names, so it is converted first.
    Display(text::ToUpper(row.resource_type), row.resource_type_arg, row.count);
    if (!showDetail) return SetTapAction({});
    // The row is captured by value, so a later tap does not depend on the caller's row still
    // existing.
    return SetTapAction([row] { ResourceDetailDialogUtility::Open(row); });
}

ResourceContainer& ResourceContainer::SetGameMoneyGetData(GameMoney::TYPE currency, const BigInt& amount) {
    return SetGameMoneyData(currency).SetNum(amount);
}

ResourceContainer& ResourceContainer::SetGameMoneyHaveData(GameMoney::TYPE currency) {
    return SetGameMoneyGetData(currency, GameMoney::Get(currency));
}

ResourceContainer& ResourceContainer::SetGameMoneyNameData(GameMoney::TYPE currency) {
    return SetGameMoneyData(currency).SetText(GameMoney::GetGameMoneyName(currency));
}

ResourceContainer& ResourceContainer::SetGameMoneyData(GameMoney::TYPE currency) {
    // The text is cleared so that no count from an earlier use stays under the new icon; callers
    // that want an amount or a name set it afterwards.
    return SedImage(CommonSpriteLoader::Load(currency, CommonSpriteLoader::SIZE_TYPE::BIG)).SetText("");
}

ResourceContainer& ResourceContainer::SetMaterialHaveData(int materialId) {
    return Display("MATERIAL", materialId, ResourceKind::Of("MATERIAL", materialId).held());
}

ResourceContainer& ResourceContainer::SetMaterialNameData(int materialId) {
    // A name may need more than one line, unlike a count. Nothing here turns wrapping off again.
    numText->Wrap();
    return SetMaterialData(materialId).SetText(ResourceKind::Of("MATERIAL", materialId).name());
}

ResourceContainer& ResourceContainer::SetNum(const BigInt& amount) {
    return SetText(NumStringConverter::NumConvertToDispString(amount));
}

ResourceContainer& ResourceContainer::SetText(std::string text) {
    numText->ShowText(std::move(text));
    return *this;
}

ResourceContainer& ResourceContainer::SedImage(Sprite sprite) {
    // The margin follows the well's size: 72 * 0.11 is about 7.9 units on a normal one, 104 * 0.11
    // about 11.4 on a large one.
    iconImage->SetSprite(std::move(sprite)).Padding(well->GetLayout().minSize.x * iconMargin);
    // A plain sprite has no backdrop or frame; empty ones remove what a former resource left.
    backdropImage->SetSprite(Sprite());
    frameImage->SetSprite(Sprite());
    return *this;
}

ResourceContainer& ResourceContainer::SetTapAction(std::function<void()> action) {
    // This is read before the move, after which the state of `action` is unspecified.
    const bool isInert = !action;
    IgnoreTaps(isInert).OnClick(std::move(action));
    return *this;
}

ResourceContainerCost::ResourceContainerCost() {
    // `lines` already holds the well and the count, as the base constructor has run, so the price
    // lands below them.
    lines->Add(ui::Pill(costImage = ui::Icon(theme.iconTiny), costText = ui::Label(theme.small).Ink(theme.gold))
                   .Padding(theme.gapSmall)
                   .Centered());
}

void ResourceContainerCost::SetMaterialPurchaseCostData(int materialId, int count, int price, GameMoney::TYPE currency,
                                                        std::function<void()> onTap) {
    // `SetMaterialData` blanks the text, so the count has to be set after it.
    SetMaterialData(materialId).SetText(Text("UI_NUM_COUNT", count)).SetTapAction(std::move(onTap));
    costImage->SetSprite(CommonSpriteLoader::Load(currency));
    costText->SetText(std::to_string(price));
}

ResourceContainerSubText::ResourceContainerSubText() {
    // One line that shrinks, like the count above it: beside other costs the held amount must not break in two.
    lines->Add(numSubText = ui::Label(theme.small).Centered().Active(false));
}

ResourceContainerSubText& ResourceContainerSubText::SetResourceTableRequireData(const ResourceTableMaster& row) {
    const ResourceKind kind = ResourceKind::Of(row.resource_type, row.resource_type_arg);
    if (!kind.IsKnown() || kind.counting == ResourceKind::Counting::Single) return *this;
    Display(row.resource_type, row.resource_type_arg, row.count);
    const BigInt held = kind.held();
    numSubText->Active(true).SetText(Text("UI_HAVE_NUM", kind.CountText(held)));
    // The full amounts are compared, not their shortened texts, and equality is enough: 10 held of
    // 10 needed stays white, 9 takes the warning colour.
    numSubText->Ink(held >= row.count ? numNormalColor : Define::NgColor);
    return *this;
}
