#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/canvas.h"

class Label;

namespace platform {

/// The banner along the bottom edge of the window. It outlasts scenes, and is seen while it is loaded and not hidden.
class BannerView final : public Canvas {
public:
    static constexpr float height = 48;

    explicit BannerView(std::string unitId);

    void Load();
    void SetHidden(bool value);
    bool IsShowing() const { return loaded && !hidden; }

    /// With whether an ad came.
    Signal<bool> onLoadEnded;

private:
    void Refresh();

    Handle<Label> caption;
    bool loaded = false;
    bool hidden = false;
};

} // namespace platform
