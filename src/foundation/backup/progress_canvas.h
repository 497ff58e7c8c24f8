#pragma once

#include <string>

#include "engine/ui/canvas.h"

class Gauge;
class Label;

/// Covers everything while the save is being moved, and shows how far that has got.
class ProgressCanvas final : public Canvas {
public:
    ProgressCanvas();

    void SetDescText(std::string text);
    /// From 0 to 1.
    void SetPer(float per);
    void Hide() { Destroy(); }

private:
    Handle<Label> descText;
    Handle<Label> perText;
    Handle<Gauge> progressSlider;
};
