/*
 * Builds the progress cover from a description, a gauge and a percentage, and updates the last two
 * together.
 */
#include "foundation/backup/progress_canvas.h"

#include <limits>

#include "engine/core/number_text.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

// The highest possible order keeps it above the other canvases of the dialog layer.
ProgressCanvas::ProgressCanvas() : Canvas({layers::dialog_ui, std::numeric_limits<int>::max()}) {
    descText = ui::Label().Centered();
    progressSlider = ui::Gauge();
    perText = ui::Label(theme.number).Centered();
    Add(ui::Cover(ui::Panel(descText, progressSlider, perText).Width(theme.dialogWidth)));
}

void ProgressCanvas::SetDescText(std::string text) {
    descText->SetText(std::move(text));
}

void ProgressCanvas::SetPer(float per) {
    // The gauge takes the fraction and the text a percentage, so 0.256 reads as 25.6.
    progressSlider->SetValue(per);
    perText->SetText(Text("UI_UP_NUM_PER", FixedText(per * 100, 1)));
}
