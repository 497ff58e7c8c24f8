/*
 * Places children in lines of equally wide cells. Measuring and arranging both go through
 * `CellWidth` and `LineHeights`, so that the same width gives the same lines in both. Arranging
 * works from the top edge of the room down, as y grows upward, and stretches each child over its
 * cell.
 */
#include "engine/ui/grid.h"

#include <algorithm>

#include "engine/ui/theme.h"

Grid::Grid(int columns) : cellGap(theme.gap) {
    Columns(columns);
}

Grid& Grid::Columns(int count) {
    columnCount = static_cast<std::size_t>(std::max(count, 1));
    InvalidateLayout();
    return *this;
}

Grid& Grid::Gap(float horizontal, float vertical) {
    cellGap = {horizontal, vertical};
    InvalidateLayout();
    return *this;
}

Grid& Grid::Centered() {
    centersLastLine = true;
    InvalidateLayout();
    return *this;
}

float Grid::CellWidth(float width) const {
    // There is one gap fewer than columns, so a gap is added before dividing: width 340 with gap
    // 20 and three columns gives 360 / 3 - 20 = 100. A room too narrow for its gaps gives 0.
    return std::max(0.f, (width + cellGap.x) / static_cast<float>(columnCount) - cellGap.x);
}

std::vector<float> Grid::LineHeights(const std::vector<Widget*>& cells, float cellWidth) const {
    // Rounds up: seven cells in three columns make three lines, and no cells make none. `Columns`
    // keeps the divisor at 1 or more.
    std::vector<float> heights((cells.size() + columnCount - 1) / columnCount);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        heights[i / columnCount] = std::max(heights[i / columnCount], cells[i]->Measure(cellWidth).y);
    }
    return heights;
}

Vec2 Grid::MeasureContent(float widthLimit) {
    const std::vector<Widget*> cells = FlowChildren();
    if (cells.empty()) return {0, 0};
    const float cellLimit = CellWidth(widthLimit);
    float widest = 0;
    for (Widget* cell : cells) widest = std::max(widest, cell->Measure(cellLimit).x);
    // Counts a gap after every column and line, and takes the last ones off at the end. Unused
    // columns count too, so two cells in three columns still ask for three widths.
    Vec2 size{(widest + cellGap.x) * static_cast<float>(columnCount), 0};
    for (const float height : LineHeights(cells, cellLimit)) size.y += height + cellGap.y;
    return size - cellGap;
}

void Grid::ArrangeContent(const Rect& room) {
    const std::vector<Widget*> cells = FlowChildren();
    const float width = CellWidth(room.Size().x);
    const float pitch = width + cellGap.x;
    std::vector<float> heights = LineHeights(cells, width);
    // The check for no lines comes first, since `heights.size() - 1` would wrap around. With lines
    // of 50 and 50, a gap of 10 and a room of 200, the last line gains 90.
    if (!heights.empty() &&
        std::ranges::any_of(cells.begin() + static_cast<std::ptrdiff_t>((heights.size() - 1) * columnCount),
                            cells.end(), [](Widget* cell) { return cell->GetLayout().grow > 0; })) {
        float used = 0;
        for (const float height : heights) used += height + cellGap.y;
        heights.back() += std::max(0.f, room.Size().y - (used - cellGap.y));
    }
    float top = room.max.y;
    std::size_t next = 0;
    for (const float height : heights) {
        const std::size_t count = std::min(columnCount, cells.size() - next);
        // A full line has no columns to spare and is not shifted. Two cells in three columns with
        // a pitch of 120 start 60 further right.
        float left = room.min.x + (centersLastLine ? static_cast<float>(columnCount - count) * pitch / 2 : 0);
        for (std::size_t i = 0; i < count; ++i, left += pitch) {
            cells[next++]->PlaceIn({{left, top - height}, {left + width, top}}, Align::Stretch, Align::Stretch);
        }
        top -= height + cellGap.y;
    }
}
