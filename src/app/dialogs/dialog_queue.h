#pragma once

#include <deque>
#include <functional>

#include "app/dialogs/menu_dialog.h"
#include "engine/scene/singleton_component.h"

/// Dialogs that open by themselves, news of a bonus or a rank, wait here for their turn, out of sight, so that one
/// never opens over another and hides its buttons. A dialog opened at a tap does not wait: it belongs on top of what
/// the player tapped in.
class DialogQueue final : public SingletonComponent<DialogQueue> {
public:
    void Add(MenuDialog& dialog, MenuDialog::Callback callback);
    /// For a dialog whose own way of showing takes more than a callback: `open` runs when its turn comes, unless the
    /// dialog has gone by then.
    void Add(MenuDialog& dialog, std::function<void()> open);

private:
    struct Waiting {
        Handle<MenuDialog> dialog;
        std::function<void()> open;
    };

    void Update() override { ShowNext(); }
    void ShowNext();
    /// Whether anything that asks for the player's attention is up on the dialogs' layer: a dialog, a wheel, a draw.
    /// A cover only waits for the scene to change, or lies under a dialog shown over it.
    static bool AnyDialogShows();

    std::deque<Waiting> waiting;
};
