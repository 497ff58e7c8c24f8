#pragma once

#include <functional>
#include <string>

/// The system's own message box, with its buttons in the player's language. The game's dialog is `MenuDialog`.
class Dialog final {
public:
    Dialog() = delete;

    static void ShowTitleDialog(std::string title) { ShowNormalDialog(std::move(title), ""); }
    static void ShowNormalDialog(std::string title, std::string message);
    /// The box outlasts the scene, so `Guard` the callback.
    static void ShowSelectDialog(std::string title, std::string yesText, std::string noText,
                                 std::function<void(bool yes)> callback);
};
