#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

/// A vertical list or grid of any number of items, of which only those in sight have a cell. Cells are all as tall as
/// the first, and are filled anew as they are reused, so filling must set everything that differs between items.
class ListView final : public Chainable<ListView, ScrollView> {
public:
    using MakeCell = std::function<Widget&()>;
    using FillCell = std::function<void(Widget& cell, int index)>;

    ListView(MakeCell make, FillCell fill);

    ListView& Columns(int number);
    ListView& Gap(float length);
    /// Fills the cells in sight again, even when the count is the same.
    ListView& SetCount(int items);
    int Count() const { return count; }
    void Refill() { SetCount(count); }
    /// Brings that item to the top, or as near as the end allows.
    void ScrollToItem(int index);

private:
    struct Cell {
        Handle<Widget> widget;
        int item = -1;
    };

    Vec2 MeasureContent(float widthLimit) override;
    void OnSightChanged(float from, float to) override;
    Widget& CellFor(int item);
    float CellWidth(float width) const;

    MakeCell makeCell;
    FillCell fillCell;
    Handle<Widget> sheet;
    std::vector<Cell> cells;
    int count = 0;
    int columns = 1;
    float gap;
    float cellHeight = 0;
};

namespace ui {

/// A list of cells of that class, which is constructed without arguments.
template <std::derived_from<Widget> Cell>
ListView& List(std::function<void(Cell& cell, int index)> fill) {
    return Make<ListView>([]() -> Widget& { return Make<Cell>(); },
                          [fill = std::move(fill)](Widget& cell, int index) { fill(static_cast<Cell&>(cell), index); });
}

} // namespace ui
