#pragma once

#include <functional>
#include <string>

#include "engine/ui/canvas.h"
#include "foundation/layers.h"

class Label;

/// A toast: a title and a body that slide in, stay a moment and slide away. It neither pauses the battle nor takes
/// taps, and it lies beneath dialogs and overlays. Those shown from here do not wait for one another;
/// `NotificationPanelManager` queues them.
class NotificationPanel final : public Canvas {
public:
    /// Runs when the toast has gone.
    using Callback = std::function<void()>;

    NotificationPanel() : NotificationPanel(drawnAt) {}
    explicit NotificationPanel(Sorting sorting);

    static void Show(std::string title, std::string body, Callback callback = {});
    static void ShowRight(std::string title, std::string body, Callback callback = {});
    static void ShowCenter(std::string title, std::string body, Callback callback = {});
    /// The same, low on the screen above the menu bar: for news of a spending, which comes while a panel or dialog is
    /// open and would hide its title.
    static void ShowCenterLow(std::string title, std::string body, Callback callback = {});
    /// The same, drawn over an overlay at that place whose news it brings, so that the overlay does not hide it.
    static void ShowCenterOver(Sorting overlay, std::string title, std::string body);

    NotificationPanel& SetText(std::string title, std::string body);
    /// Peeps in at the right edge and goes back.
    Routine ShowRight(Callback callback);
    /// Stops in the middle and leaves to the left.
    Routine ShowCenter(Callback callback);

private:
    /// Over the battle, its menus, the header and the menu bar, but beneath whatever opens over them: a toast never
    /// hides a dialog's title or the banner of a celebration, which matter more for the moment.
    static constexpr Sorting drawnAt{layers::menu_ui, 2};

    void Finish(const Callback& callback);

    Handle<Widget> base;
    Handle<Label> titleText;
    Handle<Label> bodyText;
};
