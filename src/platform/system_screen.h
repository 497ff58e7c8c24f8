#pragma once

#include <functional>
#include <string>

#include "engine/ui/canvas.h"

class Box;
class Button;
struct ButtonStyle;

namespace platform {

/// What a phone draws over an app, from back to front. All lie above the game's own layers.
inline constexpr SortingLayer bannerLayer{100};
inline constexpr SortingLayer screenLayer{101};
inline constexpr SortingLayer notificationLayer{102};

/// A screen of the platform's own. It covers the game, outlasts scene changes, and takes every tap and the back key.
class SystemScreen : public Canvas {
protected:
    SystemScreen();

    /// Adds a dialog's panel on a shade, for the caller to fill.
    Box& AddPanel(std::string title = {});
    /// A button that closes the screen and then acts.
    Button& ClosingButton(std::string text, const ButtonStyle& style, std::function<void()> action = {});
    virtual void OnBack() { Destroy(); }

private:
    static bool PassBackToTopmost();
};

} // namespace platform
