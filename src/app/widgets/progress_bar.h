#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/ui.h"

/// A gauge with a text on it, such as "3/10". It turns green when it is full.
class ProgressBar final : public Chainable<ProgressBar, Widget> {
public:
    explicit ProgressBar(Color barColor = theme.gold);

    ProgressBar& SetProgress(std::int64_t current, std::int64_t goal);
    /// For numbers that need a wording of their own.
    ProgressBar& SetShare(float share, std::string text);

private:
    Handle<Gauge> gauge;
    Handle<Label> caption;
    Color unfinishedColor;
};

namespace ui {

inline ::ProgressBar& ProgressBar(Color barColor = theme.gold) {
    return Make<::ProgressBar>(barColor);
}

} // namespace ui
