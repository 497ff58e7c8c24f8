#pragma once

#include <string_view>

#include "engine/render/painter.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

/// A picture. It asks for its natural size, or keeps its proportions when given only a width or a height, and is drawn
/// as large as fits its box. A nine-slice picture always fills the box.
class Image : public Chainable<Image, Widget> {
public:
    explicit Image(Sprite sprite = {}) : picture(std::move(sprite)) {}

    Image& SetSprite(Sprite sprite);
    /// A built-in picture; none for an empty path.
    Image& SetSprite(std::string_view path);
    const Sprite& GetSprite() const { return picture; }

    /// Fills its box whatever the proportions.
    Image& Stretched();
    /// Shows only a share of the picture, from 0 to 1.
    Image& SetFill(float amount, ::Fill direction);

    /// Flips, blending and the like.
    SpriteStyle style;

    void Draw(Painter& painter) override;

protected:
    Vec2 MeasureContent(float widthLimit) override;

private:
    Sprite picture;
    bool stretched = false;
};

namespace ui {

::Image& Image(Sprite sprite = {});
::Image& Image(std::string_view path);

/// A picture in a square of that side.
::Image& Icon(float side = theme.icon);
::Image& Icon(Sprite sprite, float side = theme.icon);
::Image& Icon(std::string_view path, float side = theme.icon);

} // namespace ui
