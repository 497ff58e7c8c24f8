#pragma once

#include <string>

#include "engine/ui/canvas.h"

/// Blocks taps while something is awaited, until it is destroyed. It fades in late, so that a quick answer causes no
/// flicker. Dialogs made after it, such as that of a failure, are drawn over it.
class LoadingCoverCanvas : public Canvas {
public:
    /// Says "Loading" unless given another message.
    explicit LoadingCoverCanvas(std::string message = {});

private:
    void OnCreate() override;
};
