#include "app/dialogs/dialog_queue.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/layers.h"

void DialogQueue::Add(MenuDialog& dialog, MenuDialog::Callback callback) {
    dialog.SetActive(false);
    waiting.push_back({dialog, std::move(callback)});
    ShowNext();
}

void DialogQueue::ShowNext() {
    while (!waiting.empty() && !waiting.front().dialog) waiting.pop_front();
    if (waiting.empty() || AnyDialogShows()) return;
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    next.dialog->BringToFront();
    next.dialog->Show(std::move(next.callback));
}

bool DialogQueue::AnyDialogShows() {
    return std::ranges::any_of(World::Instance().FindAll<Canvas>(), [](const Canvas* canvas) {
        return canvas->sorting && canvas->sorting->layer == layers::dialog_ui;
    });
}
