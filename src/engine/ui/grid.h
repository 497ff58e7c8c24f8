#pragma once

#include "engine/ui/widget.h"

/// Children in columns of equal width, left to right and then downward. Each line is as tall as its tallest cell, and
/// the last takes whatever height is left over when a cell of it grows.
class Grid : public Chainable<Grid, Widget> {
public:
    explicit Grid(int columns);

    Grid& Columns(int count);
    Grid& Gap(float horizontal, float vertical);
    Grid& Gap(float length) { return Gap(length, length); }
    /// Centres a last line that is not full.
    Grid& Centered();

protected:
    Vec2 MeasureContent(float widthLimit) override;
    void ArrangeContent(const Rect& room) override;

private:
    float CellWidth(float width) const;
    std::vector<float> LineHeights(const std::vector<Widget*>& cells, float cellWidth) const;

    std::size_t columnCount = 1;
    Vec2 cellGap;
    bool centersLastLine = false;
};

namespace ui {

template <class... Children>
::Grid& Grid(int columns, Children&&... children) {
    return Make<::Grid>(columns).With(children...);
}

} // namespace ui
