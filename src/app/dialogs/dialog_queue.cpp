/*
 * Holds dialogs in the order they were added and opens the front one when nothing else is up.
 * Adding a dialog and each Update both lead to ShowNext, which opens at most one per call.
 */
#include "app/dialogs/dialog_queue.h"

#include <algorithm>

#include "app/covers/fade_cover_canvas.h"
#include "app/covers/loading_cover_canvas.h"
#include "app/covers/skip_canvas.h"
#include "engine/scene/world.h"
#include "foundation/layers.h"

void DialogQueue::Add(MenuDialog& dialog, MenuDialog::Callback callback) {
    Add(dialog, [&dialog, callback = std::move(callback)]() mutable { dialog.Show(std::move(callback)); });
}

void DialogQueue::Add(MenuDialog& dialog, std::function<void()> open) {
    // Hidden before ShowNext runs, as the dialog would otherwise count as one that shows and hold
    // up its own turn.
    dialog.SetActive(false);
    waiting.push_back({dialog, std::move(open)});
    ShowNext();
}

void DialogQueue::ShowNext() {
    while (!waiting.empty() && !waiting.front().dialog) waiting.pop_front();
    if (waiting.empty() || AnyDialogShows()) return;
    // Taken off the queue before it opens, so that open may add further dialogs.
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    next.dialog->BringToFront();
    next.open();
}

bool DialogQueue::AnyDialogShows() {
    return std::ranges::any_of(World::Instance().FindAll<Canvas>(), [](const Canvas* canvas) {
        const bool isCover = dynamic_cast<const FadeCoverCanvas*>(canvas) ||
                             dynamic_cast<const LoadingCoverCanvas*>(canvas) || dynamic_cast<const SkipCanvas*>(canvas);
        return canvas->sorting && canvas->sorting->layer == layers::dialog_ui && !isCover;
    });
}
