#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"

struct ImGuiContext;

/// An immediate-mode menu for developers, over everything else. Derive from it, describe the menu in `OnGui`, which
/// runs every frame, and `Spawn` it. Until then the layer costs nothing.
///
///     void OnGui() override {
///         Window(Anchor::TopLeft, {0, -100});
///         Line("Stage " + std::to_string(stage));
///         if (Pressed("Next")) ++stage;
///     }
///
/// Its buttons swallow their taps, and journeys find buttons and lines by their text. All other taps pass through.
class DevMenu : public Canvas {
public:
    DevMenu();
    ~DevMenu() override;

    void Draw(Painter& painter) final;
    /// Whether every character of the text can be drawn now. One that the font has comes by the next frame.
    bool CanDraw(std::string_view text) const;

protected:
    virtual void OnGui() = 0;

    /// What follows goes down a box just inside that edge or corner of the canvas. Without one, the top left is used.
    /// A box longer than the canvas scrolls under the wheel.
    void Window(Anchor anchor, Vec2 offset = {0, 0});
    /// A button; true in the frame in which it is clicked. It is as wide as its text unless given a width, in which a
    /// longer text shrinks.
    bool Pressed(const std::string& text, float width = 0);
    void Line(const std::string& text);
    /// Puts the next item beside the last instead of below it.
    void SameLine();

private:
    struct Typeface;
    class Spot;
    struct PointerState {
        Vec2 point{0, 0};
        bool down = false;
    };

    void LateUpdate() final;
    void EnsureWindow();
    void MarkLastItem(const std::string& text, bool isButton);

    std::shared_ptr<Typeface> typeface;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    /// One is taken per frame, so that a press and its release are never merged.
    std::deque<PointerState> pointerStates;
    std::vector<Handle<Spot>> spots;
    std::size_t itemCount = 0;
    int windowCount = 0;
};
