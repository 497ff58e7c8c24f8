#pragma once

#include <functional>
#include <string_view>

/// Remembers which version of the terms of use the player has accepted, and asks when another is in force.
class TermManager final {
public:
    static constexpr std::string_view TERM_READ_VERSION_SAVE_KEY = "TERM_READ_VERSION_SAVE_KEY";

    TermManager() = delete;

    /// 0 when none was ever accepted.
    static int LoadReadTermVersion();
    static void SaveReadTermVersion();
    static bool IsTermUpdate();

    /// A player who accepted other terms before is first told that they have changed.
    static void OpenTermDialog(std::function<void()> agreeCallback, std::function<void()> disagreeCallback = {});
};
