/*
 * Shows a long list through a small pool of cells. `SetCount` frees the cells and clears the row
 * height. The next measuring pass takes that height from a sample and gives the sheet the length
 * of all rows, so the scroll view sees the full range. Scrolling then reaches `OnSightChanged`,
 * which finds a cell for each item in sight and places it by hand.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/ui/theme.h"

namespace {

/// Holds the cells, and leaves placing them to the list.
class Sheet final : public Widget {
    Vec2 MeasureContent(float) override { return {0, 0}; }
    void ArrangeContent(const Rect&) override {}
};

} // namespace

ListView::ListView(MakeCell make, FillCell fill)
    : makeCell(std::move(make)), fillCell(std::move(fill)), gap(theme.gap) {
    Content().Add(sheet = Make<Sheet>());
}

ListView& ListView::Columns(int number) {
    columns = std::max(number, 1);
    return SetCount(count);
}

ListView& ListView::Gap(float length) {
    gap = length;
    return SetCount(count);
}

ListView& ListView::SetCount(int items) {
    count = std::max(items, 0);
    cellHeight = 0;
    for (Cell& cell : cells) cell.item = -1;
    InvalidateLayout();
    return *this;
}

void ListView::ScrollToItem(int index) {
    // `cellHeight` is 0 between `SetCount` and the next measuring, so the layout comes first. With
    // 3 columns, cells 90 tall and a gap of 10, item 7 is in row 2, at 200.
    ForceLayout();
    const int row = index / columns;
    JumpTo(static_cast<float>(row) * (cellHeight + gap));
}

float ListView::CellWidth(float width) const {
    return (width + gap) / static_cast<float>(columns) - gap;
}

// Fills a cell only when it takes on an item, and makes one only when none is free.
Widget& ListView::CellFor(int item) {
    auto cell = std::ranges::find(cells, item, &Cell::item);
    if (cell != cells.end()) return *cell->widget;
    cell = std::ranges::find(cells, -1, &Cell::item);
    if (cell == cells.end()) cell = cells.insert(cell, {sheet->Add(makeCell())});
    cell->item = item;
    cell->widget->SetActive(true);
    fillCell(*cell->widget, item);
    return *cell->widget;
}

Vec2 ListView::MeasureContent(float widthLimit) {
    const float width = std::min(widthLimit, canvasSize.x);
    if (count > 0 && cellHeight == 0) {
        // A cell of its own, as one that is in use may be under the finger.
        Widget& sample = makeCell();
        fillCell(sample, 0);
        // At least 1, as 0 means not yet measured.
        cellHeight = std::max(1.f, sample.Measure(CellWidth(width)).y);
        sample.Destroy();
    }
    const int lines = (count + columns - 1) / columns;
    const float height = std::max(0.f, static_cast<float>(lines) * (cellHeight + gap) - gap);
    if (sheet->GetLayout().minSize.y != height) sheet->MinHeight(height);
    return {width, ScrollView::MeasureContent(widthLimit).y};
}

void ListView::OnSightChanged(float from, float to) {
    const float pitch = std::max(1.f, cellHeight + gap);
    // With a pitch of 100 and 3 columns, a stretch from 250 to 600 takes rows 2 to 6, items 6 to
    // 20.
    const int first = std::max(0, static_cast<int>(from / pitch)) * columns;
    const int end = std::min(count, (static_cast<int>(to / pitch) + 1) * columns);
    // Frees cells before the loop below asks for any, so that it reuses them instead of adding
    // more.
    for (Cell& cell : cells) {
        if (cell.item < first || cell.item >= end) cell.item = -1;
    }
    const Rect area = sheet->Bounds();
    const float width = CellWidth(area.Size().x);
    for (int item = first; item < end; ++item) {
        const int row = item / columns;
        const float left = area.min.x + static_cast<float>(item % columns) * (width + gap);
        const float top = area.max.y - static_cast<float>(row) * pitch;
        CellFor(item).PlaceIn({{left, top - cellHeight}, {left + width, top}}, Align::Stretch, Align::Stretch);
    }
    for (const Cell& cell : cells) cell.widget->SetActive(cell.item >= 0);
}
