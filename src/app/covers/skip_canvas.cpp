/*
 * Puts a small button on the dialogs' layer.
 */
#include "app/covers/skip_canvas.h"

#include "app/dialogs/menu_dialog.h"
#include "foundation/layers.h"

SkipCanvas::SkipCanvas() : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}) {
    Button& skip = Add(ui::Button(Text("UI_COVER_SKIP")).Compact().Named("skip"));
    skip.Content().Add(ui::Icon("Sprite/ui/arrow_right", theme.iconTiny));
    skip.At(Anchor::BottomRight, {-theme.gapLarge, 2 * theme.gapHuge}).OnClick([this] {
        // Read at the tap, so OnSkipped may be set late. The copy survives if the action replaces
        // OnSkipped.
        if (const auto action = OnSkipped) action();
    });
}
