#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/singleton_component.h"

namespace platform {

/// The system's message box. It does not block: the game goes on beneath it, and hears the answer on a later frame.
class MessageBox final : public SingletonComponent<MessageBox, Lifetime::Run> {
public:
    struct Request {
        std::string title;
        std::string message;
        std::string okLabel;
        /// Empty for a box with one button.
        std::string cancelLabel;
    };

    /// The answer is true for the OK button, and false for the other one and the back key. The box outlasts the scene,
    /// so `Guard` the callback.
    void Show(Request request, std::function<void(bool)> answer = {});

    /// When false nothing appears, and the answer is false.
    bool available = true;
    /// Every box that was asked for, oldest first.
    const std::vector<Request>& Requests() const { return requests; }

private:
    std::vector<Request> requests;
};

} // namespace platform
