#pragma once

#include <compare>
#include <string>
#include <string_view>

/// A version such as "1.10.2", which compares part by part.
struct AppVersion {
    /// A part that is missing or is not a number counts as 0, and parts after the third are ignored.
    explicit AppVersion(std::string_view text);
    /// The version of this build.
    static AppVersion Current();

    std::string ToString() const;
    auto operator<=>(const AppVersion&) const = default;

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
};
