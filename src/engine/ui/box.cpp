/*
 * Lays out children along one axis. Measuring and arranging each take a fresh list from Items, let
 * Distribute fit its lengths to the room, and read the results; only a column's measuring skips
 * Distribute, as its height has no limit there. No list outlives a pass, so the setters just store
 * a value and invalidate the layout.
 */
#include "engine/ui/box.h"

#include <algorithm>

#include "engine/ui/theme.h"

Box::Box(Axis axis)
    : axis(axis), itemGap(theme.gap), itemAlign(axis == Axis::Horizontal ? Align::Center : Align::Stretch) {}

Box& Box::Gap(float length) {
    itemGap = length;
    InvalidateLayout();
    return *this;
}

Box& Box::AlignItems(Align align) {
    itemAlign = align;
    InvalidateLayout();
    return *this;
}

Box& Box::JustifyItems(Justify value) {
    justify = value;
    InvalidateLayout();
    return *this;
}

Box& Box::Equal() {
    equalLengths = true;
    InvalidateLayout();
    return *this;
}

// What each child asks for at this width. The maximum is raised to the minimum where they cross,
// since std::clamp needs them in order.
std::vector<Box::Item> Box::Items(float widthLimit) const {
    const int along = axis == Axis::Horizontal ? 0 : 1;
    std::vector<Item> items;
    for (Widget* child : FlowChildren()) {
        const LayoutRules& rules = child->GetLayout();
        items.push_back({child, child->Measure(widthLimit)[along], rules.minSize[along],
                         std::max(rules.minSize[along], rules.maxSize[along]), equalLengths ? 1 : rules.grow});
    }
    return items;
}

float Box::Gaps(const std::vector<Item>& items) const {
    // Empty is caught first, because size() is unsigned and size() - 1 would wrap.
    return items.empty() ? 0 : itemGap * static_cast<float>(items.size() - 1);
}

/// The length at which every child gets at least what it asks for.
float Box::NaturalLength(const std::vector<Item>& items) const {
    // The neediest child sets the share: lengths 30 and 80 with weights 1 and 2 need 30 and 40, so
    // 40 gives them 40 and 80.
    float share = 0;
    for (const Item& item : items) {
        if (item.grow > 0) share = std::max(share, item.length / item.grow);
    }
    float length = Gaps(items);
    for (const Item& item : items) {
        length += item.grow > 0 ? std::clamp(share * item.grow, item.min, item.max) : item.length;
    }
    return length;
}

// With room to spare, growing children get level times weight and the others keep their length:
// weights 1 and 3 in 100 settle at level 25, as 25 and 75. Otherwise growing children drop to
// their minimum and the others are cut to the level: 80 and 30 in 90 become 60 and 30.
void Box::Distribute(std::vector<Item>& items, float length) const {
    float spare = length - Gaps(items);
    for (const Item& item : items) spare -= item.grow > 0 ? item.min : item.length;
    const bool shrinking = spare < 0;

    // Growing and shrinking are both a matter of one level, up to which the flexible children are filled.
    const auto lengthAt = [shrinking](const Item& item, float level) {
        if (item.grow > 0) return shrinking ? item.min : std::clamp(level * item.grow, item.min, item.max);
        return shrinking ? std::clamp(level, item.min, std::max(item.min, item.length)) : item.length;
    };
    const auto totalAt = [&](float level) {
        float total = Gaps(items);
        for (const Item& item : items) total += lengthAt(item, level);
        return total;
    };
    float low = 0;
    float high = std::max(length, 0.f);
    for (const Item& item : items) {
        if (item.grow > 0) high = std::max(high, length / item.grow);
    }
    constexpr int halvings = 26; // all the precision that a float has
    // The total never falls as the level rises. Low moves only to levels that fit; if even 0 is
    // too long it stays there, and the children overflow at their minimums.
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        (totalAt(middle) <= length ? low : high) = middle;
    }
    for (Item& item : items) item.length = lengthAt(item, low);
}

Vec2 Box::MeasureContent(float widthLimit) {
    std::vector<Item> items = Items(widthLimit);
    Vec2 size{0, 0};
    if (axis == Axis::Horizontal) {
        size.x = std::min(NaturalLength(items), widthLimit);
        Distribute(items, size.x);
        // Measured again at the final width, since a narrowed child may need more height.
        for (const Item& item : items) size.y = std::max(size.y, item.widget->Measure(item.length).y);
    } else {
        size.y = NaturalLength(items);
        for (const Item& item : items) size.x = std::max(size.x, item.widget->Measure(widthLimit).x);
    }
    return size;
}

void Box::ArrangeContent(const Rect& room) {
    const bool isRow = axis == Axis::Horizontal;
    const float length = isRow ? room.Size().x : room.Size().y;
    std::vector<Item> items = Items(room.Size().x);
    Distribute(items, length);

    float spare = length - Gaps(items);
    for (const Item& item : items) spare -= item.length;
    float step = itemGap;
    // Three children of 20 with gaps of 5 in 100 leave 30 over, so the step grows from 5 to 20.
    if (justify == Justify::SpaceBetween && items.size() > 1 && spare > 0) {
        step += spare / static_cast<float>(items.size() - 1);
    }
    // Spare is negative when the minimums do not fit: centred children then stick out at both
    // ends, and with End before the start.
    float start = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
    for (const Item& item : items) {
        const float end = start + item.length;
        if (isRow) {
            item.widget->PlaceIn({{room.min.x + start, room.min.y}, {room.min.x + end, room.max.y}}, Align::Stretch,
                                 itemAlign);
        } else {
            // Here y points up, so a column counts down from the top.
            item.widget->PlaceIn({{room.min.x, room.max.y - end}, {room.max.x, room.max.y - start}}, itemAlign,
                                 Align::Stretch);
        }
        start = end + step;
    }
}

Widget& ui::Spacer() {
    return Make<Widget>().Grow();
}

Widget& ui::Space(float length) {
    return Make<Widget>().Size(length);
}
