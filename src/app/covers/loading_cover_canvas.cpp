/*
 * Shows a spinner over a caption, and takes its place among the dialogs from their shared counter.
 */
#include "app/covers/loading_cover_canvas.h"

#include "app/dialogs/menu_dialog.h"
#include "app/widgets/marks.h"
#include "app/widgets/text_lines.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"

LoadingCoverCanvas::LoadingCoverCanvas(std::string message)
    : Canvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}) {
    alpha = 0;
    Label& caption = ui::Message(message.empty() ? Text("UI_COVER_LOADING") : std::move(message));
    Add(ui::Cover(ui::Column(ui::Spinner(theme.iconLarge), caption).Width(theme.dialogWidth)));
}

void LoadingCoverCanvas::OnCreate() {
    // Stays clear for 0.15 s, then takes 0.2 s to fade in, so it is fully visible after 0.35 s.
    Tween(*this).Wait(0.15s).FadeTo(1, 0.2s).InRealTime();
}
