#pragma once

#include <functional>
#include <string>

#include "engine/ui/canvas.h"

class Label;

/// A toast: a title and a body that slide in, stay a moment and slide away. It neither pauses the battle nor takes
/// taps, and it lies beneath dialogs and overlays. Those shown from here do not wait for one another;
/// `NotificationPanelManager` queues them.
class NotificationPanel final : public Canvas {
public:
    /// Runs when the toast has gone.
    using Callback = std::function<void()>;

    /// The default lies beneath dialogs and overlays.
    explicit NotificationPanel(Sorting drawnAt);
    NotificationPanel();

    static void Show(std::string title, std::string body, Callback callback = {});
    static void ShowRight(std::string title, std::string body, Callback callback = {});
    static void ShowCenter(std::string title, std::string body, Callback callback = {});
    /// The same, low on the screen above the menu bar: for news of a spending, which comes while a panel or dialog is
    /// open and would hide its title.
    static void ShowCenterLow(std::string title, std::string body, Callback callback = {});
    /// The same in the middle, in front of the overlay that it tells of: a celebration's own news.
    static void ShowCenterOver(Sorting overlay, std::string title, std::string body, Callback callback = {});

    NotificationPanel& SetText(std::string title, std::string body);
    /// Peeps in at the right edge and goes back.
    Routine ShowRight(Callback callback);
    /// Stops in the middle and leaves to the left.
    Routine ShowCenter(Callback callback);

private:
    void Finish(const Callback& callback);

    Handle<Widget> base;
    Handle<Label> titleText;
    Handle<Label> bodyText;
};
