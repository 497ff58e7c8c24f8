#pragma once

#include "app/covers/loading_cover_canvas.h"
#include "foundation/master/text.h"

/// Covers the screen while a rewarded video is awaited. The back key does nothing while there is one.
class VideoLoadingCoverCanvas final : public LoadingCoverCanvas {
public:
    VideoLoadingCoverCanvas() : LoadingCoverCanvas(Text("DIALOG_VIDEO_LOADING")) {
        name = "VideoLoadingCoverCanvas(Clone)";
        alpha = 1; // one follows another, and must not flicker
    }
};
