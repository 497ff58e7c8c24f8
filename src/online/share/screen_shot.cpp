/*
 * Both kinds of capture go through one routine that takes the picture once, writes it to the data
 * folder and then runs the callback.
 */
#include "online/share/screen_shot.h"

#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "engine/routines/waits.h"
#include "foundation/settings.h"

void ScreenShot::Take(Callback callback) {
    Capture(Renderer::wholeCanvas, "screenShotNormal.png", 3s, std::move(callback));
}

void ScreenShot::TakeRect(const Rect& area, Callback callback) {
    Capture(area, "screenShotRect.png", 0.5s, std::move(callback));
}

Routine ScreenShot::Capture(Rect area, std::string fileName, Seconds patience, Callback callback) {
    // What the caller has just shown or hidden is laid out only at the end of the frame.
    co_await NextFrame();
    const std::string png = Renderer::Instance().CapturePng(area);
    const std::filesystem::path file = Settings::Instance().dataFolder / fileName;

    // The patience covers only the retries, one a frame with the same picture. The first write
    // comes before the clock is looked at.
    RealTime timeOut(patience);
    bool isWritten = false;
    while (!(isWritten = ReplaceFile(file, png)) && !timeOut.IsDone()) co_await NextFrame();
    callback(isWritten ? std::optional(file) : std::nullopt);
}
