/*
 * Measures a sprite for the layout, then draws it in the box that the layout gave. The proportions
 * are applied twice, in `MeasureContent` for the size asked for and in `Draw` for the actual box,
 * which may have another shape.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/resources.h"

Image& Image::SetSprite(Sprite sprite) {
    // Must come before the move, while the old size is known. Swapping pictures of one size costs
    // no layout.
    if (sprite.Size() != picture.Size()) InvalidateLayout();
    picture = std::move(sprite);
    return *this;
}

Image& Image::SetSprite(std::string_view path) {
    return SetSprite(path.empty() ? Sprite() : Resources::Instance().LoadSprite(path));
}

Image& Image::Stretched() {
    stretched = true;
    return *this;
}

Image& Image::SetFill(float amount, ::Fill direction) {
    style.fillAmount = amount;
    style.fill = direction;
    return *this;
}

Vec2 Image::MeasureContent(float widthLimit) {
    const Vec2 natural = picture.Size();
    if (natural.x <= 0 || natural.y <= 0 || picture.IsSliced()) return natural;
    const LayoutRules& rules = GetLayout();
    const bool isSized =
        rules.minSize.x == rules.maxSize.x || rules.minSize.y == rules.maxSize.y || rules.alignX == Align::Stretch;
    // A 100 by 50 picture under a width limit of 200, with no limit on height, fits 2 times: it
    // grows to 200 by 100 if a side is fixed or it stretches, and otherwise stays as it is.
    // Without any limit to fit, it also keeps its natural size.
    const float fit = std::min(widthLimit / natural.x, (rules.maxSize.y - rules.padding.Total().y) / natural.y);
    return natural * (isSized && fit < unlimited ? fit : std::min(fit, 1.f));
}

void Image::Draw(Painter& painter) {
    Widget::Draw(painter);
    if (!picture) return;
    Rect rect = ContentRect();
    if (!stretched && !picture.IsSliced()) {
        // The smaller ratio wins: a 200 by 100 picture in a 300 by 300 box is drawn 300 by 150,
        // centred.
        const Vec2 fit = rect.Size() / picture.Size();
        rect = Rect::Around(rect.Center(), picture.Size() * std::min(fit.x, fit.y));
    }
    painter.DrawSprite(picture, rect, style);
}

Image& ui::Image(Sprite sprite) {
    return Make<::Image>(std::move(sprite));
}

Image& ui::Image(std::string_view path) {
    return Image().SetSprite(path);
}

Image& ui::Icon(float side) {
    return Image().Size(side);
}

Image& ui::Icon(Sprite sprite, float side) {
    return Image(std::move(sprite)).Size(side);
}

Image& ui::Icon(std::string_view path, float side) {
    return Image(path).Size(side);
}
