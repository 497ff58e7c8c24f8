#pragma once

#include "app/dialogs/menu_dialog.h"

/// Shows what a video box holds, and asks whether to watch the video for it.
class VideoBoxMenuDialog final : public MenuDialog {
public:
    explicit VideoBoxMenuDialog(std::string body);
    static VideoBoxMenuDialog& CreateInstance(std::string body) { return Spawn<VideoBoxMenuDialog>(std::move(body)); }

    VideoBoxMenuDialog& SetImage(Sprite sprite);

private:
    Handle<Image> boxImage;
};
