#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"

/// Fades the screen to a colour, usually before a change of scene, and stays until it is destroyed. It blocks taps
/// from the start. Dialogs made after it are drawn over it.
///
///     Spawn<FadeCoverCanvas>().ExecFadeOut([] { SceneManager::Instance().LoadScene("title"); });
class FadeCoverCanvas final : public Canvas {
public:
    explicit FadeCoverCanvas(Seconds fadeDuration = 0.2s, Color fadeColor = theme.black);

    /// Calls back once nothing can be seen.
    void ExecFadeOut(std::function<void()> callback);

private:
    Seconds fadeDuration;
};
