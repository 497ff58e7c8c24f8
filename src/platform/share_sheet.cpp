/*
 * Reads the picture once, writes those bytes to a file of its own, puts the text on the clipboard
 * and opens a screen that reports each outcome. The steps fail independently: a picture that could
 * not be saved is still previewed, and its post is recorded with an empty path.
 */
#include "platform/share_sheet.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/ui/ui.h"
#include "platform/clipboard.h"
#include "platform/host.h"
#include "platform/system_screen.h"

namespace platform {
namespace {

constexpr float previewHeight = 320;
constexpr float textMaxHeight = 200;

/// Empty when it could not be written.
std::filesystem::path KeepPicture(const std::string& png) {
    if (Host::Instance().folder.empty()) return {};
    const std::string time = Clock::Instance().Now().Format("yyyyMMdd-HHmmss");
    // The time in the name is exact to the second, so two pictures kept within one second would
    // collide. The number rises until a name is free: the first ends in -1, the next in -2.
    for (int number = 1;; ++number) {
        const std::filesystem::path file = Host::Instance().folder / "shared" / fmt::format("{}-{}.png", time, number);
        if (!FileExists(file)) return WriteFile(file, png) ? file : std::filesystem::path();
    }
}

Box& Outcome(bool succeeded, std::string_view doneKey, std::string_view failedKey) {
    return ui::Row(ui::Icon(succeeded ? "Sprite/ui/check" : "Sprite/ui/close", theme.iconTiny),
                   ui::Label(Translate(succeeded ? doneKey : failedKey)).Grow());
}

class ShareScreen final : public SystemScreen {
public:
    ShareScreen(const ShareSheet::Post& post, const Sprite& preview, bool copied) {
        Box& panel = AddPanel(Translate("PLATFORM_SHARE_TITLE"));
        if (preview) panel.Add(ui::Image(preview).Height(previewHeight));
        panel.Add(ui::Inset(ui::Label(post.text, theme.caption).Plain().MaxHeight(textMaxHeight)));
        Box& outcomes = panel.Add(ui::Column(Outcome(copied, "PLATFORM_SHARE_COPIED", "PLATFORM_SHARE_NOT_COPIED")));
        // Without a preview this line is left out, so that sharing text alone does not report a
        // picture as unsaved.
        if (preview) outcomes.Add(Outcome(!post.picture.empty(), "PLATFORM_SHARE_SAVED", "PLATFORM_SHARE_NOT_SAVED"));
        if (!post.picture.empty()) outcomes.Add(ui::Label(post.picture.string(), theme.caption).Plain());
        panel.Add(ClosingButton(Translate("PLATFORM_CLOSE"), theme.primary));
    }
};

} // namespace

ShareSheet& ShareSheet::Instance() {
    return Shared<ShareSheet>();
}

void ShareSheet::Share(const std::string& text, const std::filesystem::path& picture) {
    if (!available) return;
    const std::optional<std::string> png = ReadFile(picture);
    // An empty path stands both for no picture and for one that could not be kept.
    posts.push_back({text, png ? KeepPicture(*png) : std::filesystem::path()});
    Spawn<ShareScreen>(posts.back(), png ? Sprite::Decode(*png) : Sprite(), CopyToClipboard(text));
}

} // namespace platform
