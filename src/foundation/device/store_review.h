#pragma once

#include <string>
#include <string_view>

namespace framework {

/// The game's dealings with the store that it came from.
class Platform final {
public:
    Platform() = delete;

    /// Opens the game's page in the store app, or on the web where there is no such app.
    static void GotoReview();
    static bool GotoReview(const std::string& url);
    /// The game sends no push messages, so the token is not kept.
    static void UpdateDeviceToken(std::string_view) {}
};

} // namespace framework
