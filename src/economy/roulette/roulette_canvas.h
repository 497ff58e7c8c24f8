#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/roulette/roulette_prize.h"
#include "engine/ui/canvas.h"

class RouletteWheel;

/// The overlay that every roulette ends in. The prize is drawn beforehand: a light races round the wheel, slows down,
/// teases, and stops on it. With the roulette setting off it only blinks the result and closes by itself.
///
/// A feature derives from it to turn its rows into prizes, and holds its own pause reason while it is up.
class RouletteCanvas : public Canvas {
public:
    /// Spins to the prize of that id. The callback runs as the wheel closes.
    void StartAnimation(int resultMasterId, std::function<void()> callback);
    void OnCloseButtonClick();

protected:
    explicit RouletteCanvas(std::string title);

    /// In table order; the ring lists them backwards, as far as it has slots.
    void SetPrizes(std::vector<RoulettePrize> inTableOrder);

private:
    void OnCreate() override;
    Routine ExecAnimaiton(int resultMasterId);
    Routine ExecScrollAnimaiton(int loops, Seconds interval);
    Routine CreepTo(int resultSlot, int leastSteps);
    void Step(int slotIndex);
    void Reveal(int resultSlot, bool isGreat);
    std::optional<int> SlotOf(int masterId) const;

    /// By slot.
    std::vector<RoulettePrize> prizes;
    Handle<Widget> shade;
    Handle<Widget> rays;
    Handle<RouletteWheel> wheel;
    Handle<Widget> result;
    Handle<Widget> closeButton;
    std::function<void()> closeCallback;
};
