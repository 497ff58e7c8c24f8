#pragma once

#include "app/covers/loading_cover_canvas.h"
#include "foundation/master/text.h"

/// Covers the screen while a rewarded video is awaited. The back key does nothing while there is one.
class VideoLoadingCoverCanvas final : public LoadingCoverCanvas {
public:
    /// What the back key looks for.
    static constexpr const char* nodeName = "VideoLoadingCoverCanvas(Clone)";

    VideoLoadingCoverCanvas() : LoadingCoverCanvas(Text("DIALOG_VIDEO_LOADING")) {
        name = nodeName;
        alpha = 1; // one follows another, and must not flicker
    }
};
