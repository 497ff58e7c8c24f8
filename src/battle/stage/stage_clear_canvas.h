#pragma once

#include <functional>

#include "battle/stage/stage_data.h"
#include "engine/ui/canvas.h"

/// The fanfare after a boss. It fades by itself, unless a story follows: then it waits with "next" and "share".
class StageClearCanvas final : public Canvas {
public:
    explicit StageClearCanvas(StageData record);

    /// Ends once it has been seen for long enough.
    Routine Show();
    void ShowButtonBox(std::function<void()> onNext);
    /// Ends with the overlay destroyed.
    Routine FadeOut();

private:
    void Share() const;

    StageData stageData;
    Handle<Widget> rays;
    Handle<Widget> band;
    Handle<Widget> resultText;
    Handle<Widget> buttonBox;
    std::function<void()> nextButtonClickCallback;
};
