#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Rect;

/// Where every share button leads. The message is followed by the download link and the hashtag. The callback hears
/// true once the text is handed over, as no app says how the sharing ended; it may outlast the scene, so `Guard` it.
class ShareManager final {
public:
    enum class SHARE_TYPE { ALL, TWITTER, LINE, FACEBOOK };
    using Callback = std::function<void(bool shared)>;

    ShareManager() = delete;

    /// The target of a button named "twitter", "line" or "facebook"; `ALL` for any other.
    static SHARE_TYPE TypeOfButton(std::string_view buttonName);

    static void ShareText(const std::string& message, const std::string& url, SHARE_TYPE shareType,
                          const Callback& callback = {});
    static void ShareFullCapture(std::string message, std::string url, SHARE_TYPE shareType = SHARE_TYPE::ALL,
                                 Callback callback = {});
    static void ShareRectCapture(std::string message, std::string url, const Rect& area, SHARE_TYPE shareType,
                                 Callback callback = {});

    /// An empty path asks for text alone. No path at all stands for a capture that failed, and never leads to an app's
    /// text link.
    static void ExecShare(const std::string& message, const std::string& url,
                          const std::optional<std::filesystem::path>& imagePath, SHARE_TYPE shareType,
                          const Callback& callback);
};
