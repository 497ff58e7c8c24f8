#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// The system's share sheet. A desktop has no other apps to hand over to, so it keeps a copy of the picture, puts the
/// text on the clipboard and tells the player so. Like a phone's, it does not report how the sharing ended.
class ShareSheet final {
public:
    struct Post {
        std::string text;
        /// The copy that was kept; empty when there is none.
        std::filesystem::path picture;
    };

    static ShareSheet& Instance();

    /// The picture is a PNG file. When it is missing, the text is shared alone.
    void Share(const std::string& text, const std::filesystem::path& picture = {});

    /// When false, sharing does nothing.
    bool available = true;
    /// What was shared, oldest first.
    const std::vector<Post>& Posts() const { return posts; }

private:
    std::vector<Post> posts;
};

} // namespace platform
