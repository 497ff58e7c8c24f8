/*
 * Both setters end in `SetShare`, which moves the gauge, picks its colour and writes the caption.
 */
#include "app/widgets/progress_bar.h"

#include "foundation/master/text.h"

ProgressBar::ProgressBar(Color barColor) : unfinishedColor(barColor) {
    Add(gauge = ui::Gauge(barColor).With(caption = ui::Label(theme.outlined).FontSize(theme.small.size)));
}

ProgressBar& ProgressBar::SetProgress(std::int64_t current, std::int64_t goal) {
    // The comparison comes first, so 0 of 0 counts as full instead of dividing by zero; 3 of 10
    // gives 0.3.
    const double share = current >= goal ? 1 : static_cast<double>(current) / static_cast<double>(goal);
    return SetShare(static_cast<float>(share), Text("UI_CURRENT_SLASH_MAX", current, goal));
}

ProgressBar& ProgressBar::SetShare(float share, std::string text) {
    // Chosen anew each time, so a bar that drops below full gets its first colour back.
    gauge->SetValue(share).barColor = share >= 1 ? theme.good : unfinishedColor;
    caption->SetText(std::move(text));
    return *this;
}
