#pragma once

#include <vector>

#include "engine/ui/widget.h"

enum class Axis { Horizontal, Vertical };

/// A row or a column. A row centres its children vertically, a column stretches them to its width. Children that
/// `Grow` share what the others leave; when there is too little room, the longest give way first.
class Box : public Chainable<Box, Widget> {
public:
    explicit Box(Axis axis);

    Box& Gap(float length);
    /// Where the children go across the row or column.
    Box& AlignItems(Align align);
    /// Where they go along it, when none grows.
    Box& JustifyItems(Justify value);
    /// Centres them both ways.
    Box& Centered() { return AlignItems(Align::Center).JustifyItems(Justify::Center); }
    /// Gives all children the same length, as if each grew alike.
    Box& Equal();

protected:
    Vec2 MeasureContent(float widthLimit) override;
    void ArrangeContent(const Rect& room) override;

private:
    struct Item {
        Widget* widget;
        float length;
        float min;
        float max;
        float grow;
    };

    std::vector<Item> Items(float widthLimit) const;
    float Gaps(const std::vector<Item>& items) const;
    float NaturalLength(const std::vector<Item>& items) const;
    void Distribute(std::vector<Item>& items, float length) const;

    Axis axis;
    float itemGap;
    Align itemAlign;
    Justify justify = Justify::Start;
    bool equalLengths = false;
};

namespace ui {

template <class... Children>
Box& Row(Children&&... children) {
    return Make<Box>(Axis::Horizontal).With(children...);
}

template <class... Children>
Box& Column(Children&&... children) {
    return Make<Box>(Axis::Vertical).With(children...);
}

/// Children on top of one another, the last in front.
template <class... Children>
Widget& Stack(Children&&... children) {
    return Make<Widget>().With(children...);
}

/// Pushes its neighbours in a row or column apart.
Widget& Spacer();
/// Empty room of a fixed length.
Widget& Space(float length);

} // namespace ui
