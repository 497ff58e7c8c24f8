/*
 * Builds the two views of a prize from the same fields: a small face for the wheel and a large
 * card for the win. Both leave out whatever is empty, and both show a bundle through BundleRow,
 * which only the face shrinks.
 */
#include "economy/roulette/roulette_prize.h"

#include "app/rewards/resource_container.h"

namespace {

constexpr float slotWidth = 132;
/// Of one `ResourceContainer` with its count, and the gap beside it.
constexpr Vec2 containerSize{80, 100};
constexpr float extrasScale = 0.74f;

Box& BundleRow(const std::vector<ResourceTableMaster>& bundle) {
    Box& row = ui::Row().Gap(theme.gapSmall);
    for (const ResourceTableMaster& item : bundle) {
        row.Add(ResourceContainer::CreateInstance().SetResourceTableData(item, /*showDetail=*/false));
    }
    return row;
}

/// The bundle at that scale, or as large as the slot allows.
Widget& ShrunkBundle(const std::vector<ResourceTableMaster>& bundle, float largestScale) {
    const float width = containerSize.x * static_cast<float>(bundle.size());
    // Two items are 160 wide, so alone they shrink to 132 / 160 = 0.825, while beside an amount
    // the limit of 0.74 is the smaller. The stack takes the scaled size, so the column sets aside
    // only the room the row visibly fills.
    const float scale = std::min(largestScale, slotWidth / width);
    Box& row = BundleRow(bundle).Width(width).Centered().At(Anchor::Center);
    row.scale = Vec2(scale);
    return ui::Stack(row).Size(width * scale, containerSize.y * scale);
}

} // namespace

Widget& RoulettePrize::MakeSlotFace() const {
    Box& face = ui::Column().Gap(0).Centered().Width(slotWidth);
    // Without a bundle the icon is the main picture. With one, the bundle takes that place and the
    // icon moves down, tiny, beside the amount.
    if (bundle.empty()) {
        face.Add(ui::Icon(icon, theme.iconSmall + theme.gap));
    } else {
        face.Add(ShrunkBundle(bundle, amount.empty() ? 1 : extrasScale));
    }
    if (!amount.empty()) {
        Box& line = face.Add(ui::Row().Gap(theme.gapTiny).MaxWidth(slotWidth));
        if (!bundle.empty()) line.Add(ui::Icon(icon, theme.iconTiny));
        line.Add(ui::Label(amount, theme.outlined).Ink(theme.gold));
    }
    return face.With(ui::Label(chance, theme.small));
}

Widget& RoulettePrize::MakeResultCard() const {
    Box& card = ui::Row().Centered().Background(theme.cardSelected).Padding(theme.gapHuge, theme.gap);
    if (!amount.empty()) card.With(ui::Icon(icon), ui::Label(amount, theme.display).Ink(theme.gold));
    if (!bundle.empty()) card.Add(BundleRow(bundle));
    return card.MaxWidth(theme.dialogWidth);
}
