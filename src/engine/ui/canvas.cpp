/*
 * Sets up a screen's root, scaled from canvas units to world units, and the shade that fills a
 * parent and blocks taps.
 */
#include "engine/ui/canvas.h"

#include "engine/render/painter.h"
#include "engine/ui/theme.h"

Canvas::Canvas(Sorting drawnAt) {
    sorting = drawnAt;
    fixedToScreen = true;
    scale = Vec2(1 / canvasUnitsPerWorldUnit);
    stackAlign = Align::Center;
    Size(canvasSize.x, canvasSize.y);
}

Cover::Cover(Color shade) {
    stackAlign = Align::Center;
    Tint(shade).At(Anchor::Center).Fill().BlockTaps();
}

void Cover::Draw(Painter& painter) {
    // A fully clear shade draws nothing but still blocks taps.
    if (color.a > 0) painter.FillRect(Bounds(), {});
}

Cover& ui::Cover() {
    return Make<::Cover>(theme.shade);
}
