/*
 * Lays a tinted cover over the screen, clear at first, and raises it to full opacity when asked.
 */
#include "app/covers/fade_cover_canvas.h"

#include "app/dialogs/menu_dialog.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"

FadeCoverCanvas::FadeCoverCanvas(Seconds fadeDuration, Color fadeColor)
    : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}), fadeDuration(fadeDuration) {
    alpha = 0;
    Add(ui::Cover().Tint(fadeColor));
}

// Goes back to clear first, so a repeated call plays the whole fade again. The callback may be
// empty.
void FadeCoverCanvas::ExecFadeOut(std::function<void()> callback) {
    StopTasks();
    alpha = 0;
    Tween(*this).FadeTo(1, fadeDuration).Ease(Ease::Linear).Call([callback = std::move(callback)] {
        if (callback) callback();
    });
}
